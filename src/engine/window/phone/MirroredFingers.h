#pragma once

#include <array>

#include "engine/math/Vec.h"

// The two fingers of a pinch made with one mouse. They go down apart, on either side of the press
// point; the mouse carries the right one and the left one mirrors it about that point, so that
// moving the mouse toward the point pinches in and away from it spreads. Points are screen pixels.
class MirroredFingers {
 public:
  static constexpr float kFirstGap = 120;  // As far apart as two fingertips that touch at rest.
  static constexpr float kNarrowest = 20;  // Two fingertips cannot come closer.

  explicit MirroredFingers(Vec2 pressPoint) : centre_(pressPoint) {}

  // The mouse is now at `point`.
  void Follow(Vec2 point);
  // The right finger, then the left.
  std::array<Vec2, 2> Points() const { return {centre_ + reach_, centre_ - reach_}; }

 private:
  Vec2 centre_;
  Vec2 reach_{kFirstGap / 2, 0};  // From the press point to the right finger.
};
