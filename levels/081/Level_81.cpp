#include "levels/common/mechanisms/drags/Dial.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// 4 + 2 = 9 comes true when the question's 9 is turned upside down.
class Level_81 : public WordLevel {
  static constexpr float kUpsideDown = 180, kTolerance = 20;
  static constexpr float kSpringSeconds = 0.25f;

  std::vector<Ref<Button>> btWrongs;
  Ref<Node> number9;
  Ref<Node> chalk9;  // Its copy on the blackboard. A grip on either turns both.
  Event<> onNudge;
  Dial dial;

  void Start() override {
    WordLevel::Start();
    WrongOnTap(btWrongs);
  }

  void Update() override {
    if (IsSolved() || !dial.Turn(number9)) return;
    if (std::abs(number9->Angle() - kUpsideDown) <= kTolerance) CheckAnswer();
    chalk9->SetAngle(number9->Angle());
  }

  void TouchKimDai() { dial.Grip(); }

  // Only an upward pull turns the 9 over, so any other try at it is shown the way.
  void Nudge() {
    if (!IsSolved()) onNudge.Invoke();
  }

  // A turn that fell short springs back, so that the sum never stays askew.
  void LetGo() {
    Nudge();
    if (IsSolved()) return;
    tween::Rotate(number9, 0, kSpringSeconds).SetEase(Ease::OutBack);
    tween::Rotate(chalk9, 0, kSpringSeconds).SetEase(Ease::OutBack);
  }

  void CheckAnswer() {
    number9->SetAngle(kUpsideDown);
    RightAnswer();
  }

  SCENE_FIELDS(btWrongs, number9, chalk9, onNudge);
  SCENE_METHODS(TouchKimDai, Nudge, LetGo);
};
REGISTER_COMPONENT(Level_81);
