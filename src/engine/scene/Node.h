#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

struct NodeOrigin;

// A named rectangle in the scene's tree, carrying components. The scene owns every node.
// Children are drawn after their parent, in order, so the last is on top.
class Node final : public SceneObject {
 public:
  // A node without a parent is a root. An inactive one can be put together before anything wakes.
  static Node* Create(std::string name, Node* parent = nullptr, bool active = true);

  // The node lives to the end of the frame; then it and all below it are disabled and freed.
  void Destroy();
  void Destroy(float afterSeconds);
  bool IsDoomed() const { return doomed_; }

  Node* Parent() const { return parent_; }
  // Copy the list before a loop that adds, moves or removes children.
  const std::vector<Node*>& Children() const { return children_; }
  // Becomes the last child. With `keepWorldPlace` it stays as it looks; else its local values stay.
  void SetParent(Node* parent, bool keepWorldPlace = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Whether `other` is this node or lies below it.
  bool Holds(const Node* other) const;
  // The descendant at a path of names ("card/backdrop"), active or not; null when there is none.
  Node* Find(std::string_view path) const;

  Component* Attach(std::unique_ptr<Component> component);
  template <class T>
  T* Add() {
    return static_cast<T*>(Attach(std::make_unique<T>()));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Each of these gives the first match, or null. The searches begin with this node.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) {
    const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) {
    std::vector<T*> all;
    for (const Node* node : Subtree(includeInactive)) {
      for (const auto& component : node->components_) {
        if (T* match = dynamic_cast<T*>(component.get())) all.push_back(match);
      }
    }
    return all;
  }
  // This node and its descendants, depth first.
  std::vector<Node*> Subtree(bool includeInactive = false);

  std::string name;
  std::string tag;
  int layer = 0;  // Physics layer, 0 to 31.
  RectTransform rect;
  std::shared_ptr<const NodeOrigin> origin;  // Its place in the scene file that it came from.

 private:
  friend class SceneObject;
  friend class SceneGraph;

  Node() { node_ = this; }
  std::vector<Node*>& Siblings() const;
  void RefreshActivity();
  void CollectChanged(std::vector<Component*>& changed);
  void CollectSubtree(bool includeInactive, std::vector<Node*>& nodes);

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool doomed_ = false;
};
