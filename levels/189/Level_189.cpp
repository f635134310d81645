#include <cmath>

#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// The tourist holds up the leaning tower, as far as the photo can tell. He strikes his pose while
// his hands line up with the tower, and the photo counts where he stands when it is taken.
class Level_189 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 20;  // In the level's units, along x.

  Ref<Node> tfPlayer, tfCheckDone;  // Siblings, so that their local x compare.
  Ref<Image> viewPlayer;
  Sprite spPlayerDone, spPlayerNormal;
  bool isDone = false;  // He is in place now.

  void Update() override {
    if (isEnd) return;  // The photo has been taken; he keeps his pose.
    isDone = std::abs(tfPlayer->LocalPosition().x - tfCheckDone->LocalPosition().x) <= kReach;
    viewPlayer->sprite = isDone ? spPlayerDone : spPlayerNormal;
  }

  // The camera's button.
  void CheckAnswer() {
    if (isEnd) return;
    if (!isDone) return WrongAnswer();
    tfPlayer->Get<DragUI>()->SetActiveDrag(false);
    RightAnswer();
  }

  SCENE_FIELDS(tfPlayer, tfCheckDone, viewPlayer, spPlayerDone, spPlayerNormal);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_189);
