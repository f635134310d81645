#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/answers/TypedNumberLevel.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// The climbers are too far away to count: each mountain is pinched closer, then the total typed.
// The tick shows in the sky between the peaks, clear of the climbers and the hikers.
class Level_171 : public TicksAt<TypedNumberLevel> {
 public:
  Level_171() : TicksAt(7) {}

 private:
  Ref<Node> Mount1Scale, Mount2Scale;
  Ref<Node> objDone1, objDone2;  // The climbers on each, shown once it is close.
  Ref<ZoomObject> zoomObject1, zoomObject2;
  float maxMountScale = 1;

  void Start() override {
    TicksAt::Start();
    StartRoutine(WhenGrown(Mount1Scale, maxMountScale, [this] {
      zoomObject1->isCanZoom = false;
      objDone1->SetActive(true);
    }));
    StartRoutine(WhenGrown(Mount2Scale, maxMountScale, [this] {
      zoomObject2->isCanZoom = false;
      objDone2->SetActive(true);
    }));
  }

  void OnDisable() override { StopAllRoutines(); }

  // A count with a mountain still far off is only a guess.
  bool IsReady() const override { return objDone1->ActiveSelf() && objDone2->ActiveSelf(); }

  SCENE_FIELDS(Mount1Scale, Mount2Scale, objDone1, objDone2, zoomObject1, zoomObject2,
               maxMountScale);
};
REGISTER_COMPONENT(Level_171);
