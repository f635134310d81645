#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// The cows live in a snow globe, and a shake of the phone shakes that.
class Level_44 : public BaseLevel {
  static constexpr float kShakeThreshold = 12;

  std::vector<Ref<Image>> Cows;
  std::vector<Sprite> sprCows;  // Calm, then dizzy.
  std::vector<Ref<Node>> Stars;

  void Update() override { CheckShakeTrigger(); }

  void CheckShakeTrigger() {
    if (IsSolved() || !IsShaken(kShakeThreshold)) return;
    for (const auto& cow : Cows) cow->sprite = sprCows[1];
    for (const auto& star : Stars) star->SetActive(true);
    RightAnswer();
  }

  SCENE_FIELDS(Cows, sprCows, Stars);
  SCENE_METHODS(CheckShakeTrigger);
};
REGISTER_COMPONENT(Level_44);
