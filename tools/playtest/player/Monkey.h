#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "tools/playtest/player/Player.h"

// What the phone's system does to the game, rather than the hand that holds it. By default,
// nothing.
struct PhoneEvents {
  std::function<void(bool paused)> setPaused = [](bool) {};  // To the background, or back.
  // The system closes the game and starts it again on the same data, on a screen of this size in
  // pixels, as when a phone is unfolded or a window split.
  std::function<void(Vec2 screenSize)> reopen = [](Vec2) {};
};

// Does things at random. It has its own dice, so it takes no throws away from the game.
class Monkey {
 public:
  Monkey(Player& player, uint32_t seed, PhoneEvents phone = {})
      : player_(player), dice_(seed), phone_(std::move(phone)) {}

  // One gesture, key, short wait, pause or fresh start. It leaves no finger down and the phone as
  // it was held.
  void Act();

 private:
  void Tap();
  void Drag();
  void Pinch();
  void Hold();
  void Tilt();
  void Type();
  void PressKey();
  void PauseAndResume();
  void Reopen();

  float Between(float min, float max);
  size_t Below(size_t count) { return dice_() % count; }
  Vec2 Anywhere();
  // Mostly on something that takes touches.
  Vec2 Aim();

  Player& player_;
  std::mt19937 dice_;
  PhoneEvents phone_;
};
