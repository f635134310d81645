#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// A shake of the phone wakes the cat from its nightmare.
class Level_93 : public BaseLevel {
  static constexpr float kShakeThreshold = 12;

  Ref<Button> catSleep, nightMare;
  Ref<Node> catWakeUp;
  bool isEnd = false;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({catSleep, nightMare});
  }

  void Update() override {
    if (isEnd || !IsShaken(kShakeThreshold)) return;
    catWakeUp->SetActive(true);
    nightMare->SetActive(false);
    catSleep->SetActive(false);
    RightAnswer();
  }

  void RightAnswer() override {
    BaseLevel::RightAnswer();
    isEnd = true;
  }

  SCENE_FIELDS(catSleep, nightMare, catWakeUp);
};
REGISTER_COMPONENT(Level_93);
