#pragma once

#include "core/toolbox/Helper.h"

// A routine that acts once, as soon as the object has been pinched to that scale or more.
inline Routine WhenGrown(Ref<Node> object, float scale, std::function<void()> action) {
  return Helper::StartAction(std::move(action), [object, scale] {
    return object->LocalScale().x >= scale && object->LocalScale().y >= scale;
  });
}
