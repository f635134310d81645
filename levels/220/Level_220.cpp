#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The ladder is too short for the kite in the tree, but the trampoline under it bounces the boy up:
// he grabs the kite at the top of his jump and lands with it in his hand.
class Level_220 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.25f;
  static constexpr float kBounce = 290;  // How far his picture rises, in the level's units.
  static constexpr float kUp = 0.5f, kDown = 0.4f;
  static constexpr float kHeldX = 62, kHeldY = 70;  // The kite in his hand, from his middle.

  Ref<Node> tfPlayer, tfCheckDone;  // The boy, and where he stands on the trampoline.
  Ref<DragUI> dragPlayer;
  Ref<Image> viewPlayer;  // His picture, which rises.
  Ref<Node> kite;
  Sprite spPlayerDone, spPlayerNormal;
  Event<> onBounce;  // As he leaves the mat.
  bool isDone = false;

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!Arrives(isDone, Within(tfPlayer, tfCheckDone, kReach))) return;
    dragPlayer->SetActiveDrag(false);
    SnapTo(tfPlayer, tfCheckDone);
    onBounce.Invoke();
    viewPlayer->sprite = spPlayerDone;
    tween::MoveLocalY(viewPlayer, kBounce, kUp).SetEase(Ease::OutQuad).Then([this] {
      WrongRightEffect::Instance()->NextAt(kite->Position());  // Where the kite was caught.
      kite->SetParent(viewPlayer->node());
      tween::MoveLocal(kite, {kHeldX, kHeldY}, kDown);
      tween::Rotate(kite, 0, kDown);
      tween::MoveLocalY(viewPlayer, 0, kDown).SetEase(Ease::InQuad).Then([this] {
        viewPlayer->sprite = spPlayerNormal;
        RightAnswer();
      });
    });
  }

  SCENE_FIELDS(tfPlayer, tfCheckDone, dragPlayer, viewPlayer, kite, spPlayerDone, spPlayerNormal,
               onBounce);
};
REGISTER_COMPONENT(Level_220);
