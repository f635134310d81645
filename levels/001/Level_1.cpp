#include "levels/common/mechanisms/taps/TutorialLevel.h"

// The bridge is drawn shortest only because it is far away.
class Level_1 : public TutorialLevel {
  Ref<Button> theBelt, theSnake, theContainer, theBridge;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({theBridge});
    WrongOnTap({theBelt, theSnake, theContainer});
  }

  void StartLevel() override {
    BaseLevel::StartLevel();
    KeepPointingAt(theBridge);
  }

  SCENE_FIELDS(theBelt, theSnake, theContainer, theBridge);
};
REGISTER_COMPONENT(Level_1);
