#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/stories/Patrol.h"

// The hamster ball that rolls round the living room, round and round its checkpoints.
class Level_231_R : public Patrol {};
REGISTER_COMPONENT(Level_231_R);

// The hamster is out for a roll in its ball, not in its cage.
class Level_231 : public EndsOnWin<BaseLevel> {
 public:
  // The ball is caught: it stops, and that is the answer. Later taps find it caught already.
  void ClickR() {
    if (isEnd) return;
    rObj->Die();
    RightAnswer();
  }

 private:
  Ref<Level_231_R> rObj;

  SCENE_FIELDS(rObj);
  SCENE_METHODS(ClickR);
};
REGISTER_COMPONENT(Level_231);
