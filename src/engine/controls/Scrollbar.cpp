/*
 * Places the handle by its anchors: value 0.5 and size 0.2 cover 0.4 to 0.6 of the track.
 */
#include "engine/controls/Scrollbar.h"

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::LateUpdate() {
  const float head = value * (1 - size);
  const bool isVertical = direction == ScrollDirection::Vertical;
  handle->rect.anchorMin = isVertical ? Vec2(0, 1 - head - size) : Vec2(head, 0);
  handle->rect.anchorMax = isVertical ? Vec2(1, 1 - head) : Vec2(head + size, 1);
}
