/*
 * Enters enabled colliders in the scene's table and derives their outlines afresh from the node on
 * every call.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/PhysicsScene.h"

void Collider2D::OnEnable() {
  PhysicsScene& scene = PhysicsScene::Current();
  // Enabling again gives a new id, so a contact that persists is reported as entered anew.
  scene.colliders[scene.nextId++] = this;
}

void Collider2D::OnDisable() {
  std::erase_if(PhysicsScene::Current().colliders,
                [this](const auto& entry) { return entry.second == this; });
}

Outline Collider2D::BoxInWorld(Vec2 size) const {
  const Affine toWorld = LocalToWorld();
  // Axis lengths serve as scale: a 4 by 2 box with axes of length 2 and 0.5 gets half sizes 4 and
  // 0.5.
  return {.centre = toWorld.Point(OwnRect().Centre() + offset),
          .halfSize = size / 2.f * Vec2(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis)),
          .angle = AngleOf(toWorld.xAxis)};
}

Outline BoxCollider2D::WorldOutline() const { return BoxInWorld(size.value_or(Size())); }

// Under an uneven scale it stays a circle, of the larger size.
Outline CircleCollider2D::WorldOutline() const {
  // A 6 by 4 node gives a diameter of 4.
  const Outline box = BoxInWorld(Vec2(radius ? 2 * *radius : std::min(Size().x, Size().y)));
  return {.centre = box.centre,
          .halfSize = Vec2(std::max(box.halfSize.x, box.halfSize.y)),
          .isCircle = true};
}

REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(CircleCollider2D);
