/*
 * Sets and reads node positions, and does the rectangle work built on them: world bounds, overlap,
 * containment and random points. World rectangles come from a node's position and its size
 * multiplied by the scales of all its ancestors. A negative scale can leave such a rectangle with
 * min above max, which Upright repairs for the callers that ask for it.
 */
#include "core/extensions/Positions.h"

#include "core/extensions/Hierarchy.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"

namespace CommonExtensions {
namespace {

// Multiplies scales up to the root, where the missing parent counts as 1. Own scale 2 under a
// parent of scale 3 gives 6.
Vec2 WorldScale(const Node* node) {
  return node ? node->LocalScale() * WorldScale(node->Parent()) : Vec2(1);
}

Rect Upright(const Rect& rect) {
  return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)};
}

Vec2 RandomPointBetween(Vec2 a, Vec2 b) {
  return {Random::Range(a.x, b.x), Random::Range(a.y, b.y)};
}

}  // namespace

void InitTransformLocal(SceneObject* trans) {
  // NodeOf throws on null here, so the silent return in Reset applies only to direct calls.
  NodeOf(trans)->SetLocalAngle(0);
  Reset(trans);
}

void Reset(SceneObject* object) {
  if (!object) return;
  object->SetLocalPosition(Vec2(0));
  object->SetLocalScale(1);
}

void SetPositionX(SceneObject* trans, float x) {
  NodeOf(trans)->SetPosition({x, trans->Position().y});
}
void SetPositionY(SceneObject* trans, float y) {
  NodeOf(trans)->SetPosition({trans->Position().x, y});
}
void SetLocalPositionX(SceneObject* trans, float x) { NodeOf(trans)->SetLocalX(x); }
void SetLocalPositionY(SceneObject* trans, float y) { NodeOf(trans)->SetLocalY(y); }
void SetAnchoredPositionX(SceneObject* trans, float x) {
  NodeOf(trans)->rect.anchoredPosition.x = x;
}
void SetAnchoredPositionY(SceneObject* trans, float y) {
  NodeOf(trans)->rect.anchoredPosition.y = y;
}
void SetAnchoredPositionZero(SceneObject* trans) { NodeOf(trans)->rect.anchoredPosition = Vec2(0); }

Vec3 GetPositionZ_Zero(const SceneObject* trans) { return Vec3(NodeOf(trans)->Position(), 0); }

Vec2 GetSizeDelta(const SceneObject* trans) {
  return trans ? trans->node()->rect.sizeDelta : Vec2(0);
}

Rect _WorldRect(const SceneObject* trans) {
  const Node* node = NodeOf(trans);
  // Rotation plays no part: a size of 100 by 50 at world scale 2 gives 200 by 100 at any angle.
  return Rect::Around(node->Position(), node->rect.sizeDelta * WorldScale(node));
}

bool _Overlaps(const SceneObject* a, const SceneObject* b, bool allowInverse) {
  const Rect first = allowInverse ? Upright(_WorldRect(a)) : _WorldRect(a);
  const Rect second = allowInverse ? Upright(_WorldRect(b)) : _WorldRect(b);
  // Strict comparisons, so rectangles that merely touch do not overlap: 0..10 and 10..20 fail on
  // 10 > 10. An inverted rectangle running from 10 to 0 also fails against 2..8, unless
  // allowInverse has put its corners in order.
  return first.max.x > second.min.x && second.max.x > first.min.x && first.max.y > second.min.y &&
         second.max.y > first.min.y;
}

Vec2 _GetRandomWorldPoint(const SceneObject* trans) {
  const Affine toWorld = NodeOf(trans)->LocalToWorld();
  const Rect rect = trans->OwnRect();
  // Only two corners are transformed, and the point is drawn from the axis-aligned box between
  // them.
  return RandomPointBetween(toWorld.Point(rect.min), toWorld.Point(rect.max));
}

Vec2 _GetRandomWorldPoint(const BoxCollider2D* collider) {
  if (!collider) ThrowEmptyRef();
  const Rect bounds = collider->Bounds();
  return RandomPointBetween(bounds.min, bounds.max);
}

bool Contains(const Rect& rect, const Rect& other, float shrinkOther) {
  // Too large a shrink pushes min past max; Upright swaps them back, so the comparison still sees
  // an ordered rectangle.
  const Rect inner = Upright(other.Grown(Vec2(-shrinkOther)));
  // Lower edges may coincide but upper ones may not: 0..10 holds 0..9 but not 0..10, so without a
  // shrink a rectangle does not contain itself.
  return inner.min.x >= rect.min.x && inner.min.y >= rect.min.y && inner.max.x < rect.max.x &&
         inner.max.y < rect.max.y;
}

}  // namespace CommonExtensions
