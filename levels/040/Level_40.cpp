#include "engine/animation/Animator.h"
#include "levels/common/mechanisms/answers/StepperLevel.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// Two coconuts show on the palm. A shake brings down four.
class Level_40 : public StepperLevel {
 public:
  Level_40() : StepperLevel(4) {}

 private:
  static constexpr float kShakeThreshold = 12;

  std::vector<Ref<Animator>> Coconuts;  // The hidden ones fall as soon as they are shown.
  bool isShake = false;

  void Update() override {
    if (isShake || !IsShaken(kShakeThreshold)) return;
    isShake = true;
    for (const auto& coconut : Coconuts) {
      coconut->ActiveInHierarchy() ? coconut->PlayDefault() : coconut->SetActive(true);
    }
    answer.SetValue(0);
  }

  bool IsAllInView() const override { return isShake; }

  SCENE_FIELDS(Coconuts);
};
REGISTER_COMPONENT(Level_40);
