#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// A baby kept awake by fireworks on the television nods off once the channel shows sheep.
class Level_148 : public EndsOnWin<BaseLevel> {
  Ref<Image> imgTV, imgBaby;
  Sprite spTV1, spTV2, spBaby;
  int indexTV = 0;  // Taps on the remote so far.

  // The first tap finds football, the second sheep jumping a fence; after that the set stays put.
  void RemoteTV() {
    if (++indexTV == 1) {
      imgTV->sprite = spTV1;
    } else if (indexTV == 2) {
      imgTV->sprite = spTV2;
      imgBaby->sprite = spBaby;
      RightAnswer();
    }
  }

  SCENE_FIELDS(imgTV, imgBaby, spTV1, spTV2, spBaby);
  SCENE_METHODS(RemoteTV);
};
REGISTER_COMPONENT(Level_148);
