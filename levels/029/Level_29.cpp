#include "engine/base/Time.h"
#include "levels/common/mechanisms/gestures/HoldLevel.h"

// The cat drops off when its eyes are kept covered.
class Level_29 : public HoldLevel {
 public:
  Level_29() : HoldLevel(1) {}

 private:
  // Strokes that follow one another closer than this are one petting, and one wrong answer.
  static constexpr double kPettingPause = 1.5;  // Seconds.

  Ref<Image> theCat;
  Sprite theCatOpenEye, theCatCloseEye;
  double lastStrokeAt_ = -kPettingPause;

  void Start() override {
    BaseLevel::Start();
    theCat->sprite = theCatOpenEye;
  }

  void RightAnswer() override {
    theCat->sprite = theCatCloseEye;
    HoldLevel::RightAnswer();
  }

  // The cat shrugs off every stroke, as its Wiggle shows; only the first of a petting is counted.
  void Stroke() {
    const double now = Time::Now();
    if (now - std::exchange(lastStrokeAt_, now) >= kPettingPause) WrongAnswer();
  }

  SCENE_FIELDS(theCat, theCatOpenEye, theCatCloseEye);
  SCENE_METHODS(Stroke);
};
REGISTER_COMPONENT(Level_29);
