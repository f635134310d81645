#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// The club's secret knock is three knocks, as the three dents in the trapdoor show.
class Level_229 : public EndsOnWin<BaseLevel> {
 public:
  // A knock on the trapdoor. The third opens it; later knocks find nobody home.
  void BtnDone() {
    if (++count != kKnocks) return;
    SetPicture(viewBoss, spBoss);
    viewBoss->node()->Get<Button>()->interactable = false;
    RightAnswer();
  }

  // The tick shows beside the tree, clear of the boss in the hatch and of the kid climbing up.
  void RightAnswer() override {
    if (!isEnd) WrongRightEffect::Instance()->NextAt(markAt->Position());
    EndsOnWin::RightAnswer();
  }

 private:
  static constexpr int kKnocks = 3;

  Ref<Image> viewBoss;
  Sprite spBoss;  // The trapdoor open, and the club's boss looking down.
  Ref<Node> markAt;
  int count = 0;

  SCENE_FIELDS(viewBoss, spBoss, markAt);
  SCENE_METHODS(BtnDone);
};
REGISTER_COMPONENT(Level_229);
