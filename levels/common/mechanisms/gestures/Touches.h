#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Camera.h"

// The fingers that are on the screen, in the order in which they came down.
inline std::vector<Touch> TouchesDown() {
  std::vector<Touch> touches = Input::Touches();
  std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
  return touches;
}

inline Vec2 TouchInWorld(const Touch& touch) {
  return Camera::Main()->ScreenToWorldPoint(touch.position);
}
