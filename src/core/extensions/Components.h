#pragma once

#include "core/extensions/Hierarchy.h"
#include "core/singleton/ISingleton.h"
#include "engine/base/Debug.h"

// Finding components in the scene's tree. Each gives null when there is none.
namespace CommonExtensions {

// A `node` without a T is logged as an error; a null one is not.
template <class T>
T* ComponentOrReport(const Node* node) {
  if (!node) return nullptr;
  T* component = node->Get<T>();
  if (!component) {
    Debug::Error("Component is null, type = {}", Wendrel::Core::SimpleTypeName(typeid(T)));
  }
  return component;
}

// On the child at the path `name`.
template <class T>
T* FindComponent(const SceneObject* trans, std::string_view name, bool reportError = true) {
  const Node* node = NodeOf(trans)->Find(name);
  if (!reportError) return node ? node->Get<T>() : nullptr;
  if (!node) Debug::Error("Transform is null, name = {}", name);
  return ComponentOrReport<T>(node);
}

// On the first node of that name, breadth first or depth first.
template <class T>
T* FindComponent_BFS(const SceneObject* trans, std::string_view childName) {
  return ComponentOrReport<T>(FindChild_ByName(trans, childName));
}
template <class T>
T* FindComponent_DFS(const SceneObject* trans, std::string_view childName) {
  const Node* node = FindChildGameObjectByName(trans, childName);
  if (!node) Debug::Error("cann't find child transform {0} in {1}", childName, trans->Name());
  return ComponentOrReport<T>(node);
}

// Adds the first T of each node from `t` down, children before their parent.
template <class T>
void GetChildren(const SceneObject* t, bool includeInactive, std::vector<T*>& list) {
  const Node* node = NodeOf(t);
  if (!includeInactive && !node->ActiveSelf()) return;
  for (const Node* child : node->Children()) GetChildren(child, includeInactive, list);
  if (T* own = node->Get<T>()) list.push_back(own);
}

// With `recursive` as GetChildren; else as Node::GetAllInChildren, which also goes all the way
// down.
template <class T>
std::vector<T*> FindComponentsInChildren(const SceneObject* trans, bool recursive,
                                         bool includeInactive) {
  if (!recursive) return NodeOf(trans)->GetAllInChildren<T>(includeInactive);
  std::vector<T*> list;
  GetChildren(trans, includeInactive, list);
  return list;
}

// The nearest one, from `trans` (which may be null) upward.
template <class T>
T* GetComponentsInParent(const SceneObject* trans) {
  return trans ? trans->node()->GetInParent<T>() : nullptr;
}

template <class T>
T* GetOrAddComponent(const SceneObject* object) {
  Node* node = NodeOf(object);
  T* existing = node->Get<T>();
  return existing ? existing : node->Add<T>();
}

}  // namespace CommonExtensions
