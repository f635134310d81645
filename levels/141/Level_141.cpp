#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/GrowThenPlace.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// The fish is frozen in: the tiny campfire is pinched bigger, then brought to the ice.
class Level_141 : public EndsOnWin<BaseLevel> {
  Ref<Node> FireScale, center;
  Ref<ZoomObject> zoomObject;
  float maxCanoScale = 1;
  bool isDone = false;

  void Start() override {
    EndsOnWin::Start();
    StartRoutine(WhenGrown(FireScale, maxCanoScale, [this] { zoomObject->isCanZoom = false; }));
  }

  void OnDisable() override { StopAllRoutines(); }

  void Update() override {
    Places(isDone, !zoomObject->isCanZoom, FireScale, center, 0.5f, [this] { RightAnswer(); });
  }

  SCENE_FIELDS(FireScale, center, zoomObject, maxCanoScale);
};
REGISTER_COMPONENT(Level_141);
