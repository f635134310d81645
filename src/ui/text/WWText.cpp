/*
 * The choice taken in Awake decides both how the text shrinks and whether its lines are counted
 * after drawing.
 */
#include "ui/text/WWText.h"

#include "engine/widgets/walk/SceneWalk.h"

REGISTER_COMPONENT(WWText);

bool WWText::ShrinksToFit() const {
  return _InitResizeTextForBestFit ? truncate : Text::ShrinksToFit();
}

void WWText::Draw(Painter& painter, const Rect& rect) {
  Text::Draw(painter, rect);
  if (_InitResizeTextForBestFit) CountLines();
}

int WWText::depth() const { return DrawDepth(this); }
