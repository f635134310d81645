#pragma once

#include "engine/scene/SceneObject.h"

class BoxCollider2D;

// Places and rectangles of nodes. Unless it says otherwise, a function throws for a null node.
namespace CommonExtensions {

// Back to the parent's origin at scale 1. Reset keeps the angle, and allows a null node.
void InitTransformLocal(SceneObject* trans);
void Reset(SceneObject* object);

void SetPositionX(SceneObject* trans, float x);
void SetPositionY(SceneObject* trans, float y);
void SetLocalPositionX(SceneObject* trans, float x);
void SetLocalPositionY(SceneObject* trans, float y);
void SetAnchoredPositionX(SceneObject* trans, float x);
void SetAnchoredPositionY(SceneObject* trans, float y);
void SetAnchoredPositionZero(SceneObject* trans);

// The scene is flat: z is always 0, and setting it changes nothing.
Vec3 GetPositionZ_Zero(const SceneObject* trans);
inline void SetPositionZ(SceneObject* /*trans*/, float /*z*/) {}
inline void SetLocalPositionZ(SceneObject* /*trans*/, float /*z*/) {}

// Zero for a null node.
Vec2 GetSizeDelta(const SceneObject* trans);
// Its size delta in world units, centred on its position whatever its pivot and angle. A mirrored
// node gives a rectangle that is inside out, which _Overlaps turns round with `allowInverse`.
Rect _WorldRect(const SceneObject* trans);
bool _Overlaps(const SceneObject* a, const SceneObject* b, bool allowInverse = false);
// Between the node's bottom left and top right corners.
Vec2 _GetRandomWorldPoint(const SceneObject* trans);
// Within the collider's bounds.
Vec2 _GetRandomWorldPoint(const BoxCollider2D* collider);

// Whether `other`, shrunk on every side, lies in `rect`, whose top and right edges are outside it.
bool Contains(const Rect& rect, const Rect& other, float shrinkOther);

}  // namespace CommonExtensions
