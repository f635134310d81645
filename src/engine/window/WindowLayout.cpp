/*
 * Fits the screen and the strip into the window as one block of their joint shape, then derives
 * from its bottom left corner a transform for each part, both turning y upwards.
 */
#include "engine/window/WindowLayout.h"

#include <algorithm>

#include "engine/window/phone/ControlStrip.h"

namespace {

Affine FromBottomLeft(Vec2 corner, float scale) { return Affine::From(corner, 0, {scale, -scale}); }

}  // namespace

WindowLayout::WindowLayout(Vec2 screenSize, Vec2 windowSize) : screenSize_(screenSize) {
  const Vec2 size = SnugSize(screenSize, windowSize);
  // The block's bottom left corner: 800 by 600 in a window of 1000 by 700 gives (100, 650), with
  // 50 left free below.
  const Vec2 corner = (windowSize + Vec2(-size.x, size.y)) / 2.f;
  screenToWindow_ = FromBottomLeft(corner, size.y / screenSize.y);
  stripToWindow_ =
      FromBottomLeft(screenToWindow_.Point({screenSize.x, 0}), size.y / ControlStrip::kSize.y);
}

Vec2 WindowLayout::SnugSize(Vec2 screenSize, Vec2 room) {
  const float aspect = screenSize.x / screenSize.y + ControlStrip::kSize.x / ControlStrip::kSize.y;
  return Vec2(aspect, 1) * std::min(room.y, room.x / aspect);
}

Rect WindowLayout::StripArea() const {
  return stripToWindow_.Bounds({Vec2(0), ControlStrip::kSize});
}
