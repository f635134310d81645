#include "levels/common/mechanisms/taps/TutorialLevel.h"

// The biggest number is the one that takes up the most room.
class Level_2 : public TutorialLevel {
  Ref<Button> number200, number100, number999, number50, number1, number7;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({number7});
    WrongOnTap({number200, number100, number999, number50, number1});
  }

  void StartLevel() override {
    BaseLevel::StartLevel();
    KeepPointingAt(number7);
  }

  SCENE_FIELDS(number200, number100, number999, number50, number1, number7);
};
REGISTER_COMPONENT(Level_2);
