#pragma once

#include <optional>

#include "engine/math/Vec.h"

// Counts the circles that the first finger draws without lifting.
class CircleGesture {
 public:
  // Once in each frame.
  void Follow();
  int Circles() const;

 private:
  std::optional<Vec2> point_, heading_;
  float turned_ = 0;  // Radians, anticlockwise.
};
