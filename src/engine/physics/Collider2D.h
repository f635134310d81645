#pragma once

#include <optional>

#include "engine/physics/Outline.h"
#include "engine/scene/Node.h"

// A shape that follows its node, however that is moved, turned or scaled, and is gone while it is
// disabled, hidden or of no size. Lengths are in the node's units. A solid one belongs to the
// nearest Rigidbody2D at or above its node; without one it is a wall.
class Collider2D : public Component {
 public:
  // In world units.
  virtual Outline WorldOutline() const = 0;
  Rect Bounds() const { return WorldOutline().Bounds(); }

  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger = false;  // Stops nothing, and reports whatever comes to overlap it.
  Vec2 offset{0};          // From the middle of the node's rectangle.
  float friction = 0.4f;

  SCENE_FIELDS(isTrigger, offset, friction);

 protected:
  Outline BoxInWorld(Vec2 size) const;
};

class BoxCollider2D : public Collider2D {
 public:
  Outline WorldOutline() const override;

  std::optional<Vec2> size;  // By default the node's.

  SCENE_FIELDS(size);
};

class CircleCollider2D : public Collider2D {
 public:
  Outline WorldOutline() const override;

  std::optional<float> radius;  // By default the largest that fits the node.

  SCENE_FIELDS(radius);
};
