/*
 * Builds, measures and inverts maps of the plane.
 */
#include "engine/math/Affine.h"

#include <cmath>

namespace {

float Determinant(const Affine& map) {
  return map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x;
}

}  // namespace

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
  // The y axis is the x axis turned a quarter: a `right` of (0, 1) with scale (2, 3) gives axes
  // (0, 2) and (-3, 0).
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The extents of both sides add up: 4 by 2 turned a quarter becomes 2 by 4.
  return Rect::Around(Point(rect.Centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

bool Affine::IsFlat() const { return std::abs(Determinant(*this)) < 1e-20f; }

Affine Affine::Inverse() const {
  if (IsFlat()) return {Vec2(0), Vec2(0), Vec2(0)};
  const float determinant = Determinant(*this);
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // The old origin must map to zero: doubling with origin (6, 0) inverts to halving with origin
  // (-3, 0).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}
