#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// The bottle runs empty when the phone is turned over.
class Level_45 : public BaseLevel {
  static constexpr float kDropMarks[] = {0.329f, 0.646f, 1};  // The fill at each of lsWater.

  static constexpr float kMaxLean = 22;  // Degrees.

  Ref<Image> waterMain;
  std::vector<Ref<Node>> lsWater;
  Event<> onPour;
  bool doneLevel = false;

  void Update() override {
    LeanWater();
    CheckShakeTrigger();
  }

  // The surface tries to stay level, which shows that the bottle follows the phone.
  void LeanWater() { waterMain->SetLocalAngle(doneLevel ? 0 : kMaxLean * Tilt().x); }

  void CheckShakeTrigger() {
    if (doneLevel || waterMain->fillAmount == 0 || !IsUpsideDown()) return;
    tween::Fill(waterMain, 0, 1).OnUpdate([this] { HideDryDrops(); }).Then([this] {
      RightAnswer();
    });
    doneLevel = true;
    onPour.Invoke();
  }

  void HideDryDrops() {
    for (size_t i = 0; i < std::size(kDropMarks); ++i) {
      if (waterMain->fillAmount < kDropMarks[i]) lsWater.at(i)->SetActive(false);
    }
  }

  SCENE_FIELDS(waterMain, lsWater, onPour);
  SCENE_METHODS(CheckShakeTrigger);
};
REGISTER_COMPONENT(Level_45);
