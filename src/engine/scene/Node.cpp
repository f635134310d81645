/*
 * Builds and edits the tree of nodes and tells components when their activity changes. A link is
 * held twice, in `parent_` and in the parent's `children_` or the graph's `roots`, so the two must
 * change together. Creating, moving and switching nodes end in RefreshActivity, which settles the
 * flags of the subtree before it calls any component. Destroying only queues the node with
 * SceneGraph, which frees it later.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/motion/Scheduler.h"
#include "engine/scene/SceneGraph.h"

namespace {

// Multiplies the scales up to the root and leaves turns out: a node of scale 2 under a root of
// scale 3 gives 6. Null ends the climb with 1.
Vec2 WorldScale(const Node* node) {
  return node ? node->rect.scale * WorldScale(node->Parent()) : Vec2(1);
}

}  // namespace

// The node is linked before SetActive, which reads the parent's flag. A new node counts as
// inactive in the hierarchy, so an active one under an active parent registers as a change.
Node* Node::Create(std::string name, Node* parent, bool active) {
  Node* node = new Node;
  node->name = std::move(name);
  node->parent_ = parent;
  node->Siblings().push_back(node);
  node->SetActive(active);
  return node;
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) SceneGraph::Current().Doom(this);
}

void Node::Destroy(float afterSeconds) {
  Timer::Once(this, afterSeconds, [this] { Destroy(); });
}

// World values are worked out through `parent_`, so they are read before the link changes. A null
// parent passes the check and makes the node a root.
void Node::SetParent(Node* parent, bool keepWorldPlace) {
  if (Holds(parent)) throw std::invalid_argument("a node cannot be put under itself: " + name);
  const Vec2 position = Position();
  const Vec2 scale = WorldScale(this);
  const Vec2 size = Size();
  const float angle = Angle();

  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);

  if (keepWorldPlace) {
    const Vec2 parentScale = WorldScale(parent);
    // World scale 6 under a parent of world scale 3 becomes local scale 2. Under a parent
    // flattened to 0 on an axis there is nothing to divide by, and the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
    SetSize(size);
    SetAngle(angle);
    SetPosition(position);
  }
  RefreshActivity();
}

std::vector<Node*>& Node::Siblings() const {
  return parent_ ? parent_->children_ : SceneGraph::Current().roots;
}

int Node::SiblingIndex() const {
  return std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin();
}

// The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
// Anything past the end is clamped, which SetAsLastSibling relies on.
void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(Siblings().size()); }

bool Node::Holds(const Node* other) const {
  while (other && other != this) other = other->parent_;
  return other;
}

// Follows only the first child with a matching name. If the rest of the path is not below that
// one, the result is null, even when a later child has the same name.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

// `node_` is set only here, so a component's constructor cannot reach its node yet.
Component* Node::Attach(std::unique_ptr<Component> component) {
  Component* attached = components_.emplace_back(std::move(component)).get();
  attached->node_ = this;
  attached->Refresh();
  return attached;
}

std::vector<Node*> Node::Subtree(bool includeInactive) {
  std::vector<Node*> nodes;
  CollectSubtree(includeInactive, nodes);
  return nodes;
}

void Node::CollectSubtree(bool includeInactive, std::vector<Node*>& nodes) {
  if (!includeInactive && !activeInHierarchy_) return;
  nodes.push_back(this);
  for (Node* child : children_) child->CollectSubtree(includeInactive, nodes);
}

// All flags settle before the first callback, and all components wake before the first is enabled.
void Node::RefreshActivity() {
  std::vector<Component*> changed;
  CollectChanged(changed);
  for (Component* component : changed) component->WakeIfActive();
  for (Component* component : changed) component->Refresh();
}

// The node's own flag is written before its children read it. Where the flag does not change,
// nothing below can change either, so the walk stops there.
void Node::CollectChanged(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) changed.push_back(component.get());
  for (Node* child : children_) child->CollectChanged(changed);
}
