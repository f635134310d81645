#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Affine.h"

class Node;

// A node, or a component standing for its node: whatever has a place in the scene.
// "Local" values are in the parent's units; the others are in world units.
class SceneObject : public Object {
 public:
  Node* node() const { return node_; }
  const std::string& Name() const;

  void SetActive(bool active);
  bool ActiveSelf() const;
  // Active, and so are all its ancestors.
  bool ActiveInHierarchy() const;

  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
  void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  // Moves by world units along the node's own axes, which turn with it but do not mirror.
  void Translate(Vec2 step);

  Vec2 LocalScale() const;
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  // Degrees anticlockwise, read back in [0, 360).
  float LocalAngle() const;
  void SetLocalAngle(float degrees);
  float Angle() const;
  void SetAngle(float degrees);

  // The node's rectangle around its own origin, before its scale.
  Rect OwnRect() const;
  Vec2 Size() const { return OwnRect().Size(); }
  void SetSize(Vec2 size);
  Affine LocalToWorld() const;

 protected:
  Node* node_ = nullptr;
};

// In world units.
float Distance(const SceneObject* a, const SceneObject* b);
