#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The joey is too tired to hop, and its mother will not leave it: once it is in her pouch, she can
// be taken across the creek to the family. The skateboard starts the level again.
class Level_232 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1;  // The mother, locked until the joey is in her pouch.
  Ref<DragUI> dragUI2;  // The joey.
  Ref<DragUI> dragUI3;  // Home, under the tree.
  Ref<Image> viewBaby;
  Sprite spBaby;  // The mother with the joey in her pouch.
  Ref<Image> viewDone;
  Sprite spDone;  // The family with the two of them back.
  bool isDone1 = false, isDone2 = false;

  void Update() override {
    if (dragUI2->isCanActive && Arrives(isDone1, Within(dragUI1, dragUI2, kReach))) {
      dragUI3->SetActiveDrag(false);
      dragUI2->SetActiveDrag(false);
      dragUI1->SetActiveDragNew(true);
      dragUI2->SetActive(false);
      viewBaby->sprite = spBaby;
      viewBaby->SetNativeSize();
    }
    if (!isDone1 || !Arrives(isDone2, Within(dragUI1, dragUI3, kReach))) return;
    dragUI1->SetActive(false);
    viewDone->sprite = spDone;
    viewDone->SetNativeSize();
    RightAnswer();
  }

  static constexpr float kReach = 0.5f;  // World units, for both steps.

  SCENE_FIELDS(dragUI1, dragUI2, dragUI3, viewBaby, spBaby, viewDone, spDone);
};
REGISTER_COMPONENT(Level_232);
