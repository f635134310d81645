#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/input/Input.h"

// Someone holding the phone. Each action takes the frames that it would take a hand. Points are
// screen pixels, and what cannot be done throws.
class Player {
 public:
  static constexpr float kDragSeconds = 0.4f;

  explicit Player(std::function<void()> stepFrame) : stepFrame_(std::move(stepFrame)) {}

  void Wait(float seconds);

  void Down(int finger, Vec2 point);
  // It stops at the edge of the screen.
  void Move(int finger, Vec2 to, float seconds);
  void Up(int finger);
  // The lowest that is not down. Whole gestures use such fingers.
  int FreeFinger() const;

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds);
  // One finger stays on `point`, and the gap to a second one changes by `factor`.
  void Pinch(Vec2 point, float factor);

  void Shake();
  void Tilt(Vec3 acceleration);

  // Replaces the text of the focused field.
  void Type(const std::string& text);
  void Press(Key key);

 private:
  Vec2& PlaceOf(int finger);

  std::function<void()> stepFrame_;
  std::map<int, Vec2> fingers_;  // Those that are down.
};
