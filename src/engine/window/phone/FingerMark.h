#pragma once

#include "engine/draw/DrawList.h"

// The spot that shows where a made-up finger touches the screen.
namespace FingerMark {

inline constexpr float kRadius = 40;  // In screen pixels.

inline DrawItem At(Vec2 point) {
  return {.shape = PictureShape{Sprite::Load("window/finger_mark"),
                                Rect::Around(Vec2(0), Vec2(2 * kRadius))},
          .toScreen = {.origin = point}};
}

}  // namespace FingerMark
