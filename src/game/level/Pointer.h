#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Camera.h"

// Where the press is, or last was, in the world that levels live in.
inline Vec2 PointerInWorld() {
  return Camera::Main()->ScreenToWorldPoint(Input::PointerPosition());
}
