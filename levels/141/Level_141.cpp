#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/GrowThenPlace.h"

// The fish is frozen in: the tiny campfire is pinched bigger, then brought to the ice. The tick
// shows beside the ice, so that the freed fish is seen.
class Level_141 : public TicksAt<GrowThenPlaceLevel> {
 public:
  Level_141() : TicksAt(0.5f) {}

 private:
  Ref<Node> FireScale, center;
  float maxCanoScale = 1;

  SceneObject* Thing() const override { return FireScale; }
  SceneObject* Place() const override { return center; }
  Routine WatchSize() override { return WhenGrown(FireScale, maxCanoScale, EndPinch()); }

  SCENE_FIELDS(FireScale, center, maxCanoScale);
};
REGISTER_COMPONENT(Level_141);
