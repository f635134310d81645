#include "levels/common/Level.h"
#include "levels/common/mechanisms/taps/Ring.h"

// One bee hides in a crowd of yellow and black things.
class Level_66 : public BaseLevel {
  Ref<Button> theBee;
  Ref<Image> imgCircle;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({theBee});
  }

  void RightAnswer() override {
    DrawRing(imgCircle).Then([this] { BaseLevel::RightAnswer(); });
  }

  void UseHint() override {
    NoteHintUsed();
    DrawRing(imgCircle);
  }

  SCENE_FIELDS(theBee, imgCircle);
};
REGISTER_COMPONENT(Level_66);
