#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

// Turns something, such as a clock's hand, the way that the finger which gripped it pulls.
// A level keeps one as a member, binds Grip to the press on the hand and calls Turn once a frame.
class Dial {
 public:
  void Grip() { isTouchkimdai = true; }

  // Points the hand's downward axis from where the press began to where it is now. Returns that
  // unit direction, but only in a frame in which it is a new one.
  std::optional<Vec2> Turn(SceneObject* hand);

 private:
  Vec2 pointA{0};              // Where the press began, in the world.
  Vec2 RememberPos{0};         // The direction of the last turn.
  bool isTouchkimdai = false;  // The press began on the hand.
};
