/*
 * Calls Text::Draw directly, so the lines are counted once, after drawing.
 */
#include "ui/text/WWShrinkText.h"

REGISTER_COMPONENT(WWShrinkText);

void WWShrinkText::Draw(Painter& painter, const Rect& rect) {
  Text::Draw(painter, rect);
  CountLines();
}
