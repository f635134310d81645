/*
 * Turns the corners of the clear area into anchors, as fractions of the screen.
 */
#include "ui/root/SafeArea.h"

#include "engine/host/Application.h"

REGISTER_COMPONENT(SafeArea);

void SafeArea::Fit() {
  const Vec2 screen = Application::ScreenSize();
  const Rect clear = Application::SafeArea();
  RectTransform& rect = node()->rect;
  rect.anchorMin = clear.min / screen;
  rect.anchorMax = clear.max / screen;
  // With no extra size and no shift, the node's edges lie exactly on the anchors.
  rect.sizeDelta = Vec2(0);
  rect.anchoredPosition = Vec2(0);
}
