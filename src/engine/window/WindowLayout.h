#pragma once

#include "engine/math/Affine.h"

// Where the screen and the control strip lie in a window: side by side, centred, and as large as
// they fit without changing shape. The window's coordinates count from its top left corner.
class WindowLayout {
 public:
  WindowLayout(Vec2 screenSize, Vec2 windowSize);

  // The window that the two fill exactly, as large as fits into `room`.
  static Vec2 SnugSize(Vec2 screenSize, Vec2 room);

  Rect ScreenArea() const { return screenToWindow_.Bounds({Vec2(0), screenSize_}); }
  Rect StripArea() const;

  Vec2 ToScreen(Vec2 windowPoint) const { return screenToWindow_.Inverse().Point(windowPoint); }
  Vec2 ToStrip(Vec2 windowPoint) const { return stripToWindow_.Inverse().Point(windowPoint); }
  const Affine& ScreenToWindow() const { return screenToWindow_; }

 private:
  Vec2 screenSize_;
  Affine screenToWindow_, stripToWindow_;
};
