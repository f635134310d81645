#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// No post reaches the island: the letter goes into the bottle, which can then be thrown into the
// sea, and it drifts over to the friend. The postbox and the paper plane start the level again.
class Level_226 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1;  // The bottle, locked until the letter is in it.
  Ref<DragUI> dragUI2;  // The letter.
  Ref<Node> tfCheck;    // Out in the sea.
  Ref<Image> viewDone;
  Sprite sp1, sp2, sp3;  // The splash, the bottle far out, the friend with the letter.
  bool isDone1 = false, isDone2 = false;

  void Update() override {
    if (dragUI2->isCanActive && Arrives(isDone1, Within(dragUI1, dragUI2, kReach))) {
      dragUI1->SetActiveDragNew(true);
      dragUI2->SetActiveDrag(false);
      SeatOn(dragUI2, dragUI1);
      dragUI2->node()->SetSiblingIndex(0);  // Under the glass, so that it shows inside.
    }
    if (!isDone1 || !Arrives(isDone2, Within(dragUI1, tfCheck, kReach))) return;
    dragUI1->SetActiveDrag(false);
    SeatOn(dragUI1, tfCheck);
    After(0.5f, [this] {
      dragUI1->SetActive(false);  // Under the splash, and then seen far out in the frames.
      viewDone->sprite = sp1;
    });
    After(1.0f, [this] { viewDone->sprite = sp2; });
    After(1.5f, [this] {
      viewDone->sprite = sp3;
      RightAnswer();
    });
  }

  static constexpr float kReach = 0.25f;  // World units, for both steps.

  SCENE_FIELDS(dragUI1, dragUI2, tfCheck, viewDone, sp1, sp2, sp3);
};
REGISTER_COMPONENT(Level_226);
