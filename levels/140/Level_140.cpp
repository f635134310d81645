#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/GrowThenPlace.h"

// Flowers open in the sunshine: the tiny sun is pinched bigger, then brought over the rain cloud.
// The tick shows beside the sun, not over its face.
class Level_140 : public TicksAt<GrowThenPlaceLevel> {
 public:
  Level_140() : TicksAt(0.5f) {}

 private:
  Ref<Node> sunScale, rain;
  Ref<Image> flower1, flower2;
  Sprite spFlower1, spFlower2;
  float maxCanoScale = 1;

  SceneObject* Thing() const override { return sunScale; }
  SceneObject* Place() const override { return rain; }
  Routine WatchSize() override { return WhenGrown(sunScale, maxCanoScale, EndPinch()); }

  void OnPlaced() override {
    flower1->sprite = spFlower1;
    flower2->sprite = spFlower2;
    RightAnswer();
  }

  SCENE_FIELDS(sunScale, rain, flower1, flower2, spFlower1, spFlower2, maxCanoScale);
};
REGISTER_COMPONENT(Level_140);
