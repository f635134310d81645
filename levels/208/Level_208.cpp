#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/GrowThenPlace.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// The teddy's new eye must match the old one: the huge button is pinched small, then put in place.
class Level_208 : public EndsOnWin<BaseLevel> {
  Ref<Node> objScale, center;
  Ref<ZoomObject> zoomObject;
  Ref<DragUI> dragScale;
  float maxCanoScale = 0.75f, minCanoScale = 0.65f;  // The sizes that match the other eye.
  bool isDone = false;                               // It has been the right size once.

  void Start() override {
    EndsOnWin::Start();
    maxCanoScale = 0.77f;
    minCanoScale = 0.55f;
    StartRoutine(WhenWithin(objScale, minCanoScale, maxCanoScale, [this] { isDone = true; }));
  }

  void OnDisable() override { StopAllRoutines(); }

  void Update() override {
    if (!Places(isEnd, isDone, objScale, center, 0.25f, [this] { RightAnswer(); })) return;
    dragScale->SetActiveDrag(false);
    zoomObject->SetLocalScale(0.7f);
    zoomObject->SetEnabled(false);
  }

  SCENE_FIELDS(objScale, center, zoomObject, dragScale, maxCanoScale, minCanoScale);
};
REGISTER_COMPONENT(Level_208);
