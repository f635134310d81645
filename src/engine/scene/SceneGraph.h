#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

// The engine's side of the scene: it owns the nodes and drives the components' life cycle.
class SceneGraph {
 public:
  static SceneGraph& Current();

  void Enrol(Component* component) { components_.push_back(component); }
  void Doom(Node* node) { doomedNodes_.push_back(node); }
  void Doom(Component* component) { doomedComponents_.push_back(component); }

  // Starts the components that are waiting to, and any that those create.
  void StartPending();
  // Visits the started components that are active and enabled, in the order in which they woke.
  void ForEachRunning(const std::function<void(Component&)>& visit);
  void FreeDoomed();
  // At once, so only for a node that no running code points to.
  void Free(Node* node);
  void Clear();

  std::vector<Node*> roots;

 private:
  void Retire(Component& component);

  std::vector<Ref<Component>> components_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
};
