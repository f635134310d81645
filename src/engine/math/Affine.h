#pragma once

#include "engine/math/Rect.h"

// A map from one plane to another: where the two axes and the origin go.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
  // The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  // True when the plane is squashed to a line or a point, as by a scale of zero.
  bool IsFlat() const;
  // The inverse of a flat map sends everything to the origin.
  Affine Inverse() const;

  // Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};
