/*
 * Answers geometric questions about outlines by building temporary Box2D shapes, and makes the
 * shapes with a skin too.
 */
#include "engine/physics/Outline.h"

#include "engine/math/Affine.h"
#include "engine/physics/Box2DShapes.h"

namespace {

// Outlines already hold their position and angle, so the shapes need no further transform.
b2Transform InPlace() { return {b2Vec2_zero, b2Rot(0)}; }

}  // namespace

std::unique_ptr<b2Shape> MakeShape(const Outline& outline, float skin) {
  // Box2D asserts on shapes without area.
  const Vec2 half = glm::max(outline.halfSize - (outline.isCircle ? 0 : skin), 0.001f);
  if (outline.isCircle) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p = ToBox2D(outline.centre);
    circle->m_radius = half.x;
    return circle;
  }
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(half.x, half.y, ToBox2D(outline.centre), glm::radians(outline.angle));
  // Restores what was taken off above: a half size of 0.5 with a skin of 0.01 becomes 0.49 plus
  // 0.01.
  box->m_radius = skin;
  return box;
}

Rect Outline::Bounds() const {
  // Turning a circle must not widen its bounds, as turning a square would.
  return Affine::From(centre, isCircle ? 0 : angle, Vec2(1)).Bounds({-halfSize, halfSize});
}

bool Outline::Overlaps(const Outline& other) const {
  if (IsEmpty() || other.IsEmpty()) return false;
  // A cheap test by enclosing circles comes first. Half sizes of 3 and 4 reach 5; for a circle
  // this overestimates, so no real overlap is missed.
  const float reach = glm::length(halfSize) + glm::length(other.halfSize);
  return glm::distance(centre, other.centre) <= reach &&
         b2TestOverlap(MakeShape(*this, 0).get(), 0, MakeShape(other, 0).get(), 0, InPlace(),
                       InPlace());
}

std::optional<float> Outline::Cast(Vec2 from, Vec2 to) const {
  if (IsEmpty()) return std::nullopt;
  const auto shape = MakeShape(*this, 0);
  // Box2D's ray cast reports no hit when it starts inside a shape.
  if (shape->TestPoint(InPlace(), ToBox2D(from))) return 0;
  b2RayCastOutput hit;
  if (!shape->RayCast(&hit, {ToBox2D(from), ToBox2D(to), 1}, InPlace(), 0)) return std::nullopt;
  return hit.fraction;
}
