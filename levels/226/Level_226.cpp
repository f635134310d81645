#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// No post reaches the island: the letter goes into the bottle, which can then be thrown into the
// sea, and it drifts over to the friend. The postbox and the paper plane start the level again.
class Level_226 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1;  // The bottle, locked until the letter is in it.
  Ref<DragUI> dragUI2;  // The letter.
  Ref<Node> tfCheck;    // Where the wave takes the bottle out.
  Ref<Node> sea;        // All the water, where the bottle may be dropped.
  Ref<Node> rolled;     // The letter rolled up inside the bottle.
  Ref<Image> viewDone;
  Sprite sp1, sp2, sp3;  // The splash, the bottle far out, the friend with the letter.
  bool isDone1 = false, isDone2 = false;

  void Update() override {
    if (dragUI2->isCanActive && Arrives(isDone1, Within(dragUI1, dragUI2, kReach))) {
      dragUI1->SetActiveDragNew(true);
      dragUI2->SetActiveDrag(false);
      dragUI2->SetActive(false);
      rolled->SetActive(true);
    }
    if (!isDone1 || !Arrives(isDone2, OnSea())) return;
    dragUI1->SetActiveDrag(false);
    GlideTo(dragUI1, tfCheck, kFloatOut);  // Wherever it landed, the wave carries it out.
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

  // The bottle's middle over the water, anywhere along the shore.
  bool OnSea() const {
    return sea->LocalToWorld().Bounds(sea->OwnRect()).Contains(dragUI1->Position());
  }

  static constexpr float kReach = 0.25f;  // World units, from the letter to the bottle.
  static constexpr float kFloatOut = 0.45f;

  SCENE_FIELDS(dragUI1, dragUI2, tfCheck, sea, rolled, viewDone, sp1, sp2, sp3);
};
REGISTER_COMPONENT(Level_226);
