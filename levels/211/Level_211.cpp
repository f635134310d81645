#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// Three lines cross under the harbour. The fish is right below one angler, but hangs on his
// neighbour's line; the scene's anglers answer for themselves.
class Level_211 : public EndsOnWin<BaseLevel> {
 public:
  // The tick shows above the angler rather than on him, so that his cheer is seen.
  void RightAnswer() override {
    if (!isEnd) WrongRightEffect::Instance()->NextAt(markAt->Position());
    EndsOnWin::RightAnswer();
  }

 private:
  Ref<Node> markAt;

  SCENE_FIELDS(markAt);
};
REGISTER_COMPONENT(Level_211);
