#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// Hot air lifts a balloon: its tiny burner flame is pinched bigger.
class Level_166 : public EndsOnWin<BaseLevel> {
  Ref<Node> FireScale, objDone;  // The flame; the balloon filled.
  Ref<ZoomObject> zoomObject;
  float maxCanoScale = 1;

  void Start() override {
    EndsOnWin::Start();
    StartRoutine(WhenGrown(FireScale, maxCanoScale, [this] {
      zoomObject->isCanZoom = false;
      objDone->SetActive(true);
      RightAnswer();
    }));
  }

  void OnDisable() override { StopAllRoutines(); }

  SCENE_FIELDS(FireScale, objDone, zoomObject, maxCanoScale);
};
REGISTER_COMPONENT(Level_166);
