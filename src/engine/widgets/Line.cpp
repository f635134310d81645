#include "engine/widgets/Line.h"

#include <cmath>

REGISTER_COMPONENT(Line);

void Line::Draw(Painter& painter, const Rect&) {
  if (width <= 0 || color.a <= 0 || !placed_[0] || !placed_[1]) return;
  const Affine fromWorld = node()->LocalToWorld().Inverse();
  const Vec2 start = fromWorld.Point(points[0]);
  const Vec2 along = fromWorld.Point(points[1]) - start;
  const float degrees = glm::degrees(std::atan2(along.y, along.x));
  // A box as long as the stroke, with corners so round that its ends are half circles.
  const float half = width / 2;
  const Rect box{{-half, -half}, {glm::length(along) + half, half}};
  painter.Add({.shape = BoxShape{box, half},
               .toScreen = Affine::From(start, degrees, Vec2(1)),
               .tint = color});
}
