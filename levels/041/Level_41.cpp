/*
 * Wins when at most one drop is active, so deactivate the absorbed one first.
 */
#include "levels/041/Level_41.h"

#include <algorithm>

REGISTER_COMPONENT(Level_41);

void Level_41::WaterUnify() {
  const auto isLeft = [](const Ref<Node>& drop) { return drop->ActiveSelf(); };
  if (std::ranges::count_if(theWaters, isLeft) <= 1) RightAnswer();
}
