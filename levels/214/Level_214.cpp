#include "levels/common/mechanisms/gestures/HoldLevel.h"

// The phone is off. Held down for two seconds, as a real one is, it wakes, already calling Grandma.
class Level_214 : public HoldLevel {
 public:
  Level_214() : HoldLevel(kWakeSeconds) {}

 private:
  static constexpr float kWakeSeconds = 2;

  Ref<Image> imgSmartPhone;
  Sprite spSmartPhone;
  Ref<Image> powerRing;  // Fills round the screen while the phone is held.

  void ShowProgress(float share) override { powerRing->fillAmount = share; }

  void OnDogDown() { OnPointDown(); }
  void OnDogUp() { OnPointUp(); }

  void RightAnswer() override {
    imgSmartPhone->sprite = spSmartPhone;
    powerRing->SetActive(false);
    HoldLevel::RightAnswer();
  }

  SCENE_FIELDS(imgSmartPhone, spSmartPhone, powerRing);
  SCENE_METHODS(OnDogDown, OnDogUp);
};
REGISTER_COMPONENT(Level_214);
