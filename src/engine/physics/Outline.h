#pragma once

#include <optional>

#include "engine/math/Rect.h"

// The shape of a collider: a circle, or a box that may be turned.
struct Outline {
  bool IsEmpty() const { return halfSize.x <= 0 || halfSize.y <= 0; }
  // The upright rectangle around it.
  Rect Bounds() const;
  bool Overlaps(const Outline& other) const;
  // The share of the way from `from` to `to` at which it is first met; 0 when it holds `from`.
  std::optional<float> Cast(Vec2 from, Vec2 to) const;

  Vec2 centre{0};
  Vec2 halfSize{0};  // Of a circle: its radius, twice over.
  float angle = 0;
  bool isCircle = false;
};
