#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/GrowThenPlace.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// Flowers open in the sunshine: the tiny sun is pinched bigger, then brought over the rain cloud.
class Level_140 : public EndsOnWin<BaseLevel> {
  Ref<Node> sunScale, rain;
  Ref<ZoomObject> zoomObject;
  Ref<Image> flower1, flower2;
  Sprite spFlower1, spFlower2;
  float maxCanoScale = 1;
  bool isDone = false;

  void Start() override {
    EndsOnWin::Start();
    StartRoutine(WhenGrown(sunScale, maxCanoScale, [this] { zoomObject->isCanZoom = false; }));
  }

  void OnDisable() override { StopAllRoutines(); }

  void Update() override {
    Places(isDone, !zoomObject->isCanZoom, sunScale, rain, 0.5f, [this] {
      flower1->sprite = spFlower1;
      flower2->sprite = spFlower2;
      RightAnswer();
    });
  }

  SCENE_FIELDS(sunScale, rain, zoomObject, flower1, flower2, spFlower1, spFlower2, maxCanoScale);
};
REGISTER_COMPONENT(Level_140);
