/*
 * Converts between a node's RectTransform and its place in the world. Nothing is cached: each
 * world value is worked out by climbing the ancestors, so it follows a change to any of them at
 * once. The setters run the same sums backwards and store only local values. For a root, a default
 * Rect and Affine stand in for the parent's.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Node.h"

namespace {

Rect ParentRect(const Node& node) { return node.Parent() ? node.Parent()->OwnRect() : Rect(); }

Affine ParentToWorld(const Node& node) {
  return node.Parent() ? node.Parent()->LocalToWorld() : Affine();
}

float ParentAngle(const Node& node) { return node.Parent() ? node.Parent()->Angle() : 0; }

// In a mirrored parent, an anticlockwise turn looks clockwise.
float ParentHandedness(const Node& node) {
  const Node* parent = node.Parent();
  if (!parent) return 1;
  // Only one negative axis mirrors; two amount to a half turn. Mirrored ancestors cancel in pairs
  // through the product.
  const bool mirrors = (parent->rect.scale.x < 0) != (parent->rect.scale.y < 0);
  return (mirrors ? -1 : 1) * ParentHandedness(*parent);
}

struct Frame {
  Rect rect;
  Affine toWorld;
};

// Rectangle and transform come down from the root together, because each level's transform needs
// the parent's rectangle to place its anchors.
Frame FrameOf(const Node* node) {
  if (!node) return {};
  const Frame parent = FrameOf(node->Parent());
  return {node->rect.RectIn(parent.rect), parent.toWorld * node->rect.ToParent(parent.rect)};
}

}  // namespace

const std::string& SceneObject::Name() const { return node_->name; }

void SceneObject::SetActive(bool active) {
  node_->activeSelf_ = active;
  node_->RefreshActivity();
}

bool SceneObject::ActiveSelf() const { return node_->activeSelf_; }
bool SceneObject::ActiveInHierarchy() const { return node_->activeInHierarchy_; }

Vec2 SceneObject::LocalPosition() const {
  return node_->rect.AnchorIn(ParentRect(*node_)) + node_->rect.anchoredPosition;
}

// With a parent reaching from -50 to 50 and both anchors at 1, the anchor point is 50, so position
// 20 is stored as -30.
void SceneObject::SetLocalPosition(Vec2 position) {
  node_->rect.anchoredPosition = position - node_->rect.AnchorIn(ParentRect(*node_));
}

Vec2 SceneObject::Position() const { return LocalToWorld().origin; }

void SceneObject::SetPosition(Vec2 position) {
  const Affine parent = ParentToWorld(*node_);
  // A flat parent has no inverse, so the node stays where it is.
  if (!parent.IsFlat()) SetLocalPosition(parent.Inverse().Point(position));
}

// The step is turned into world axes, then into the parent's units. For a node at 90 degrees in an
// unturned parent of scale 2, a step of (1, 0) adds (0, 0.5).
void SceneObject::Translate(Vec2 step) {
  node_->rect.anchoredPosition += ParentToWorld(*node_).Inverse().Direction(Rotated(step, Angle()));
}

Vec2 SceneObject::LocalScale() const { return node_->rect.scale; }
void SceneObject::SetLocalScale(Vec2 scale) { node_->rect.scale = scale; }

float SceneObject::LocalAngle() const { return WrapAngle(node_->rect.angle); }
void SceneObject::SetLocalAngle(float degrees) { node_->rect.angle = degrees; }

float SceneObject::Angle() const {
  // In a root at 30 degrees with scale (-1, 1), a local angle of 10 gives 30 - 10 = 20.
  return WrapAngle(ParentAngle(*node_) + ParentHandedness(*node_) * node_->rect.angle);
}

void SceneObject::SetAngle(float degrees) {
  // The handedness is 1 or -1, so multiplying by it also undoes it: 20 in that mirrored root gives
  // -1 * (20 - 30) = 10.
  SetLocalAngle(ParentHandedness(*node_) * (degrees - ParentAngle(*node_)));
}

Rect SceneObject::OwnRect() const { return node_->rect.RectIn(ParentRect(*node_)); }

void SceneObject::SetSize(Vec2 size) {
  RectTransform& rect = node_->rect;
  // A node stretched by anchors 0 and 1 across a parent 100 wide gets -20 for a size of 80.
  rect.sizeDelta = size - ParentRect(*node_).Size() * (rect.anchorMax - rect.anchorMin);
}

Affine SceneObject::LocalToWorld() const { return FrameOf(node_).toWorld; }

float Distance(const SceneObject* a, const SceneObject* b) {
  if (!a || !b) ThrowEmptyRef();
  return glm::distance(a->Position(), b->Position());
}
