#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// A lorry to post: it is pinched until it fits the post box's slot.
class Level_228 : public EndsOnWin<BaseLevel> {
  Ref<Node> TruckScale;
  Ref<ZoomObject> zoomObject;
  float minTruck = 0.15f;

  void Start() override {
    EndsOnWin::Start();
    StartRoutine(WhenShrunk(TruckScale, minTruck, [this] {
      zoomObject->isCanZoom = false;
      RightAnswer();
    }));
  }

  void OnDisable() override { StopAllRoutines(); }

  SCENE_FIELDS(TruckScale, minTruck, zoomObject);
};
REGISTER_COMPONENT(Level_228);
