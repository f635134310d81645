#pragma once

#include "core/toolbox/Helper.h"
#include "game/interaction/ZoomObject.h"

// A routine that acts once, as soon as the object has been pinched to that scale or more.
inline Routine WhenGrown(Ref<Node> object, float scale, std::function<void()> action) {
  return Helper::StartAction(std::move(action), [object, scale] {
    return object->LocalScale().x >= scale && object->LocalScale().y >= scale;
  });
}

// A routine that acts once, as soon as the object has been pinched to that scale or less. Its
// ZoomObject's minScale must lie at or below it.
inline Routine WhenShrunk(Ref<Node> object, float scale, std::function<void()> action) {
  return Helper::StartAction(std::move(action),
                             [object, scale] { return object->LocalScale().x <= scale; });
}

// A routine that acts once, as soon as the object has been pinched to a scale between `least` and
// `most`, both counted, from above or below.
inline Routine WhenWithin(Ref<Node> object, float least, float most, std::function<void()> action) {
  return Helper::StartAction(std::move(action), [object, least, most] {
    const float scale = object->LocalScale().x;
    return scale >= least && scale <= most;
  });
}
