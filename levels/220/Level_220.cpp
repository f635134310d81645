#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The ladder is too short for the kite in the tree, but the trampoline under it bounces the boy up.
class Level_220 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.25f;
  static constexpr float kBounce =
      400;  // His picture's height above him at the top, in the level's units.

  Ref<Node> tfPlayer, tfCheckDone;  // The boy, and the middle of the trampoline.
  Ref<Image> viewPlayer;            // His picture, which rises.
  Sprite spPlayerDone, spPlayerNormal;
  bool isDone = false;

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!Arrives(isDone, Within(tfPlayer, tfCheckDone, kReach))) return;
    viewPlayer->sprite = spPlayerDone;
    tween::MoveLocalY(viewPlayer, kBounce, 1).Then([this] {
      viewPlayer->sprite = spPlayerNormal;
      RightAnswer();
    });
  }

  SCENE_FIELDS(tfPlayer, tfCheckDone, viewPlayer, spPlayerDone, spPlayerNormal);
};
REGISTER_COMPONENT(Level_220);
