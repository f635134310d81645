#include "levels/common/mechanisms/gestures/HoldLevel.h"

// The phone is off. Held down for two seconds, as a real one is, it wakes, already calling Grandma.
class Level_214 : public HoldLevel {
 public:
  Level_214() : HoldLevel(kWakeSeconds) {}

 private:
  static constexpr float kWakeSeconds = 2;

  Ref<Image> imgSmartPhone;
  Sprite spSmartPhone;

  void OnDogDown() { OnPointDown(); }
  void OnDogUp() { OnPointUp(); }

  void RightAnswer() override {
    imgSmartPhone->sprite = spSmartPhone;
    HoldLevel::RightAnswer();
  }

  SCENE_FIELDS(imgSmartPhone, spSmartPhone);
  SCENE_METHODS(OnDogDown, OnDogUp);
};
REGISTER_COMPONENT(Level_214);
