#pragma once

#include "engine/math/Vec.h"

// An upright rectangle, from its lowest to its highest coordinates.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // Strictly inside: a point on an edge is outside.
  bool Contains(Vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
  Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  bool operator==(const Rect&) const = default;
};
