#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// An umbrella is for rain, so the rain must come first: two small clouds make a storm.
class Level_262 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1, dragUI2;  // The clouds.
  Ref<DragUI> dragUI3;           // The umbrella.
  Ref<Node> thunder, vois;       // The storm; the dream of one.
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
    // Anywhere on the elephant, its head as well as its trunk.
    if (!isDone || !Arrives(isDone1, IsOver(dragUI3, imgVoi))) return;
    ShowAtNativeSize(imgVoi, spVoi2);
    dragUI3->SetActiveDragNew(false);
    dragUI3->SetActive(false);
    vois->SetActive(false);
    RightAnswer();
  }

  // The two clouds become the storm cloud, and leave nothing of themselves behind.
  void Storm() {
    Lock({dragUI1, dragUI2});
    dragUI1->SetActive(false);
    dragUI2->SetActive(false);
    thunder->SetActive(true);
    ShowAtNativeSize(imgVoi, spVoi1);
    dragUI3->SetActiveDragNew(true);
  }

  SCENE_FIELDS(dragUI1, dragUI2, dragUI3, thunder, vois, imgVoi, spVoi1, spVoi2);
};
REGISTER_COMPONENT(Level_262);
