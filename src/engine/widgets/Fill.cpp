/*
 * Turns a fill amount into geometry: a shortened rectangle for straight fills, a fan of points for
 * radial ones.
 */
#include "engine/widgets/Fill.h"

#include <algorithm>
#include <cmath>

namespace {

// A fan from the middle: to the top, round the corners that it passes, and to where it ends.
std::vector<Vec2> Sector(const Rect& rect, float degrees, float turn) {
  const auto onEdge = [&](float fromTop) {
    const Vec2 ray = Rotated({0, 1}, fromTop * turn);
    // Dividing by the longer side puts the ray on the edge of a square, which is then stretched to
    // the rectangle, so 45 degrees meets its corner in any shape.
    return rect.Centre() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.Size() / 2.f;
  };
  std::vector<Vec2> fan = {rect.Centre(), onEdge(0)};
  // A quarter fill passes only the corner at 45: middle, top, corner, side.
  for (float corner = 45; corner < degrees; corner += 90) fan.push_back(onEdge(corner));
  fan.push_back(onEdge(degrees));
  return fan;
}

}  // namespace

Rect FilledPart(const Rect& rect, FillMethod method, float amount, float minLength) {
  // The rectangle's size has the last word, so minLength cannot make the part stick out.
  const Vec2 length = glm::min(glm::max(rect.Size() * amount, minLength), rect.Size());
  Rect part = rect;
  if (method == FillMethod::Left) part.max.x = rect.min.x + length.x;
  if (method == FillMethod::Right) part.min.x = rect.max.x - length.x;
  if (method == FillMethod::Bottom) part.max.y = rect.min.y + length.y;
  if (method == FillMethod::Top) part.min.y = rect.max.y - length.y;
  return part;
}

std::vector<Vec2> FillCutout(const Rect& rect, FillMethod method, float amount) {
  if (amount >= 1) return {};
  if (method == FillMethod::Clockwise) return Sector(rect, 360 * amount, -1);
  if (method == FillMethod::Anticlockwise) return Sector(rect, 360 * amount, 1);
  const auto [min, max] = FilledPart(rect, method, amount);
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}
