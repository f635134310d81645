#pragma once

#include "engine/scene/SceneObject.h"

// Switching nodes on and off.
namespace CommonExtensions {

// Takes a pointer or a Ref to a node or a component, which may be empty, and gives it back.
template <class Handle>
Handle SetActiveTry(Handle object, bool value) {
  if (object && object->ActiveSelf() != value) object->SetActive(value);
  return object;
}

}  // namespace CommonExtensions
