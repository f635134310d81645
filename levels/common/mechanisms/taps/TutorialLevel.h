#pragma once

#include "levels/common/Level.h"

// One of the first levels, which teach the game: the hand keeps pointing at the answer.
class TutorialLevel : public BaseLevel {
 protected:
  // Every few seconds for as long as the level lives, whatever the player does.
  void KeepPointingAt(Ref<Button> answer);
};
