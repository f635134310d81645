#pragma once

#include <vector>

#include "engine/base/Debug.h"
#include "engine/scene/Node.h"

// Switching nodes on and off.
namespace CommonExtensions {

// Takes a pointer or a Ref to a node or a component, which may be empty, and gives it back.
template <class Handle>
Handle SetActiveTry(Handle object, bool value) {
  if (object && object->ActiveSelf() != value) object->SetActive(value);
  return object;
}

inline void SetActive(SceneObject* graphic, bool value) { SetActiveTry(graphic, value); }

// An empty entry is logged and passed over.
template <class T>
void ToggleVisible(const std::vector<Ref<T>>& objects, bool visible) {
  for (const Ref<T>& object : objects) {
    if (SetActiveTry(object, visible)) continue;
    Debug::Error("ToggleChildVisibleFail{}Null", std::same_as<T, Node> ? "" : " ");
  }
}

}  // namespace CommonExtensions
