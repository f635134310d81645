/*
 * Has the OK button check the typed entry against 67, and gives KeypadLevel the text in which to
 * display that entry.
 */
#include "levels/common/mechanisms/answers/KeypadLevel.h"

// Whoever overtakes the 67th runner is 67th.
class Level_75 : public KeypadLevel {
  static constexpr int result = 67;

  Ref<Button> btOK;
  Ref<Text> txtNumber;

  void Start() override {
    KeypadLevel::Start();
    btOK->onClick.AddListener(this, [this] { CheckEntry(result); });
  }

  Text* Display() const override { return txtNumber; }

  SCENE_FIELDS(btOK, txtNumber);
};
REGISTER_COMPONENT(Level_75);
