#include "levels/common/mechanisms/gestures/GrowThenPlace.h"

// The fish is frozen in: the tiny campfire is pinched bigger, then brought to the ice.
class Level_141 : public GrowThenPlaceLevel {
 public:
  Level_141() : GrowThenPlaceLevel(0.5f) {}

 private:
  Ref<Node> FireScale, center;
  float maxCanoScale = 1;

  SceneObject* Thing() const override { return FireScale; }
  SceneObject* Place() const override { return center; }
  Routine WatchSize() override { return WhenGrown(FireScale, maxCanoScale, EndPinch()); }

  SCENE_FIELDS(FireScale, center, maxCanoScale);
};
REGISTER_COMPONENT(Level_141);
