#pragma once

#include <cstdint>
#include <random>

#include "tools/playtest/player/Player.h"

// Does things at random. It has its own dice, so it takes no throws away from the game.
class Monkey {
 public:
  Monkey(Player& player, uint32_t seed) : player_(player), dice_(seed) {}

  // One gesture, key or short wait. It leaves no finger down and the phone as it was held.
  void Act();

 private:
  void Tap();
  void Drag();
  void Pinch();
  void Hold();
  void Tilt();
  void Type();
  void PressKey();

  float Between(float min, float max);
  size_t Below(size_t count) { return dice_() % count; }
  Vec2 Anywhere();
  // Mostly on something that takes touches.
  Vec2 Aim();

  Player& player_;
  std::mt19937 dice_;
};
