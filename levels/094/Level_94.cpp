#include "core/toolbox/Helper.h"
#include "levels/common/mechanisms/stories/PrincessLevel.h"

// It is night behind the curtains, until the clock is wound on to eight.
class Level_94 : public PrincessLevel {
  static constexpr float kMorning = 120;  // The short hand's angle.
  static constexpr float kNight = 300;
  static constexpr float kOnTheHour = 180;  // The long hand's.

  Ref<Node> sunObj;
  Ref<Image> nightObj, gloom;
  bool isRight = false;

  void Update() override {
    RotationClock();
    PrincessLevel::Update();
  }

  void RotationClock() {
    if (isRight || !WindClock(1.3f)) return;
    ShowDawn();
    if (kimNgan->Angle() > kMorning) return;
    CheckAnswer();
    isRight = true;
  }

  // The room brightens with every turn, so that winding on is seen to be worth it.
  void ShowDawn() {
    const float darkness =
        glm::clamp((kimNgan->Angle() - kMorning) / (kNight - kMorning), 0.f, 1.f);
    gloom->color.a = 0.5f * darkness;
    nightObj->color.a = darkness;
  }

  void CheckAnswer() {
    tween::Rotate(kimDai, kOnTheHour, 0.3f);
    nightObj->SetActive(false);
    rectCurtain_Left->SweepAside();
    rectCurtain_Right->SweepAside();
    tween::MoveLocalY(sunObj, 100, 0.45f).Then([this] {
      GetUp();
      StartRoutine(Helper::StartAction([this] { RightAnswer(); }, 0.2f));
    });
  }

  SCENE_FIELDS(nightObj, sunObj, gloom);
};
REGISTER_COMPONENT(Level_94);
