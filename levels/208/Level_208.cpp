#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/GrowThenPlace.h"

// The teddy's new eye must match the old one: the huge button is pinched small, then put in place.
// It may still be pinched once it is the right size; it is snapped to the other eye's on arrival.
// The tick shows beside the teddy's head, clear of his face and of the new eye.
class Level_208 : public TicksAt<GrowThenPlaceLevel> {
 public:
  Level_208() : TicksAt(0.25f) {}

 private:
  static constexpr float kOtherEye = 0.7f;  // The scale of the eye it must match.

  Ref<Node> objScale, center;
  float maxCanoScale = 0.77f, minCanoScale = 0.55f;  // The scales near enough to the other eye's.
  bool isRightSize = false;                          // It has been the right size once.

  SceneObject* Thing() const override { return objScale; }
  SceneObject* Place() const override { return center; }
  Routine WatchSize() override {
    return WhenWithin(objScale, minCanoScale, maxCanoScale, [this] { isRightSize = true; });
  }
  bool IsReady() const override { return isRightSize; }

  void OnTaken() override {
    zoomObject->SetLocalScale(kOtherEye);
    zoomObject->SetEnabled(false);
  }

  SCENE_FIELDS(objScale, center, maxCanoScale, minCanoScale);
};
REGISTER_COMPONENT(Level_208);
