#include "core/toolbox/Helper.h"
#include "levels/common/mechanisms/PrincessLevel.h"

// It is night behind the curtains, until the clock is wound on to eight.
class Level_94 : public PrincessLevel {
  static constexpr float kMorning = 120;  // The short hand's angle.

  Ref<Node> nightObj, sunObj;
  bool isRight = false;

  void Update() override {
    RotationClock();
    PrincessLevel::Update();
  }

  void RotationClock() {
    if (isRight || !WindClock(1.3f) || kimNgan->Angle() > kMorning) return;
    CheckAnswer();
    isRight = true;
  }

  void CheckAnswer() {
    nightObj->SetActive(false);
    rectCurtain_Left->SweepAside();
    rectCurtain_Right->SweepAside();
    tween::MoveLocalY(sunObj, 100, 0.45f).Then([this] {
      GetUp();
      StartRoutine(Helper::StartAction([this] { RightAnswer(); }, 0.2f));
    });
  }

  SCENE_FIELDS(nightObj, sunObj);
};
REGISTER_COMPONENT(Level_94);
