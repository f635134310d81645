#include "levels/common/mechanisms/drags/RubLevel.h"

// The ice lolly melts when it is rubbed, and leaves a wooden stick.
class Level_39 : public RubLevel {
 public:
  Level_39() : RubLevel(Rub("Creem")) {}

 private:
  Ref<Button> theChocolate, theApple, theBread, theIce, woodIce;
  Ref<Image> imgIce;
  Ref<Image> puddle;
  bool isIceOver = false;

  void Start() override {
    BaseLevel::Start();
    imgIce = theIce->node()->Get<Image>();
    WrongOnTap({theChocolate, theApple, theBread});
    theIce->onClick.AddListener(this, [this] {
      if (!rub_.IsStroke()) WrongAnswer();
    });
    woodIce->onClick.AddListener(this, [this] { CheckAnswer(); });
  }

  void Update() override { ClearCream(); }

  void ClearCream() {
    if (!RubAway()) return;
    const float melted = float(rub_.StepsDone()) / kSteps;
    imgIce->color.a = 1 - melted;
    tween::Scale(puddle, melted, 0.3f);
    isIceOver = IsRubbedAway();
    theIce->SetActive(!isIceOver);
  }

  void CheckAnswer() {
    if (isIceOver) RightAnswer();
  }

  // These two are bound to the stick, which no finger reaches while the lolly covers it.
  void OnPointDown() { tween::PunchScale(woodIce, Vec2(0.1f), 0.3f); }
  void OnPointUp() {
    tween::Kill(imgIce);
    imgIce->fillAmount = 0;
    tween::Fill(imgIce, 1, 0.5f).Then([this] { RightAnswer(); });
  }

  SCENE_FIELDS(theChocolate, theApple, theBread, theIce, woodIce, puddle);
  SCENE_METHODS(CheckAnswer, OnPointDown, OnPointUp);
};
REGISTER_COMPONENT(Level_39);
