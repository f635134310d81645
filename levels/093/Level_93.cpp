/*
 * Each frame checks for a shake, which swaps the sleeping cat and its nightmare for the waking cat
 * and wins.
 */
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// A shake of the phone wakes the cat from its nightmare.
class Level_93 : public EndsOnWin<BaseLevel> {
  static constexpr float kShakeThreshold = 12;

  Ref<Button> catSleep, nightMare;
  Ref<Node> catWakeUp;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({catSleep, nightMare});
  }

  void Update() override {
    // Update runs on every frame, so isEnd has to keep a later shake from answering again.
    if (isEnd || !IsShaken(kShakeThreshold)) return;
    catWakeUp->SetActive(true);
    nightMare->SetActive(false);
    catSleep->SetActive(false);
    RightAnswer();
  }

  SCENE_FIELDS(catSleep, nightMare, catWakeUp);
};
REGISTER_COMPONENT(Level_93);
