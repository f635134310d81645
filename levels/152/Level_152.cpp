#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A rainbow is an arch: slid over the gorge, it is the fox's bridge.
class Level_152 : public EndsOnWin<BaseLevel> {
  Ref<Node> brigde;  // The rainbow.
  Ref<Node> posCheckBrigde;
  bool hasSpanned = false;

  void Update() override {
    if (isEnd) return;
    if (!Arrives(hasSpanned, brigde->Position().x < posCheckBrigde->Position().x)) return;
    RightAnswer();  // Sets isEnd.
  }

  SCENE_FIELDS(brigde, posCheckBrigde);
};
REGISTER_COMPONENT(Level_152);
