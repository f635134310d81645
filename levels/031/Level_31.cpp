#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// The bolts look alike until a shake works one of them out.
class Level_31 : public EndsOnWin<BaseLevel> {
  static constexpr float kShakeThreshold = 10;

  Ref<Button> theBolt, theBolt_2, theBolt_3, theBolt_4;
  Ref<Image> bot;  // The loose bolt, standing out.
  bool isShake = false;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({theBolt_3, theBolt_2, theBolt_4});
    theBolt->onClick.AddListener(this, [this] { isShake ? RightAnswer() : WrongAnswer(); });
  }

  void Update() override {
    if (isEnd || !IsShaken(kShakeThreshold)) return;
    isShake = true;
    bot->SetActive(true);
  }

  SCENE_FIELDS(theBolt, theBolt_2, theBolt_3, theBolt_4, bot);
};
REGISTER_COMPONENT(Level_31);
