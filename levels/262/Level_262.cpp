#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// An umbrella is for rain, so the rain must come first: two small clouds make a storm.
class Level_262 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1, dragUI2;  // The clouds.
  Ref<DragUI> dragUI3;           // The umbrella.
  Ref<Node> thunder, vois;       // The storm; the dream of one.
  Ref<Node> handVoi;             // The tip of the trunk.
  Ref<Image> imgVoi;
  Sprite spVoi1, spVoi2;  // Drenched; under the umbrella.
  bool isDone = false, isDone1 = false;

  void Start() override {
    RestartsOnWrong::Start();
    dragUI3->SetActiveDragNew(false);  // Until it rains.
  }

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (Arrives(isDone, Within(dragUI1, dragUI2, 0.25f))) return Storm();
    if (!isDone || !Arrives(isDone1, Within(dragUI3, handVoi, 0.25f))) return;
    ShowAtNativeSize(imgVoi, spVoi2);
    dragUI3->SetActiveDragNew(false);
    dragUI3->SetActive(false);
    vois->SetActive(false);
    RightAnswer();
  }

  void Storm() {
    dragUI1->SetActiveDragNew(false);
    dragUI2->SetActiveDragNew(false);
    thunder->SetActive(true);
    ShowAtNativeSize(imgVoi, spVoi1);
    dragUI3->SetActiveDragNew(true);
  }

  SCENE_FIELDS(dragUI1, dragUI2, dragUI3, thunder, vois, handVoi, imgVoi, spVoi1, spVoi2);
};
REGISTER_COMPONENT(Level_262);
