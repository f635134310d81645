/*
 * Tests drops by rectangles: LocalBox serves the checks in level coordinates, while WorldBox and
 * SettleOn go through the nodes' transforms.
 */
#include "levels/common/mechanisms/drags/DropTests.h"

#include "game/view/GameViewMgr.h"

Rect LocalBox(const SceneObject* object) {
  return Rect::Around(object->LocalPosition(), object->Size());
}

bool IsOver(const SceneObject* object, const SceneObject* target) {
  return LocalBox(target).Contains(object->LocalPosition());
}

Rect WorldBox(const SceneObject* object) {
  return object->LocalToWorld().Bounds(object->OwnRect());
}

bool SettleOn(SceneObject* object, const Node* target) {
  const Vec2 over = target->LocalToWorld().Inverse().Point(object->Position());
  if (!target->ActiveInHierarchy() || !target->OwnRect().Contains(over)) return false;
  object->SetPosition(target->Position());
  return true;
}

Rect PlayArea() { return GameViewMgr::View()->PlayArea(); }

bool CrossesPlayArea(const SceneObject* object) {
  const Rect box = LocalBox(object);
  // Intersecting trims whatever sticks out: a box from x 90 to 110 against an edge at 100 becomes
  // 90 to 100, so it differs.
  return box.Intersection(PlayArea()) != box;
}
