#include "levels/common/mechanisms/answers/KeypadLevel.h"

// The minute hand points up once an hour, and a day has twice the hours of the dial.
class Level_57 : public KeypadLevel {
  static constexpr int resultAnswer = 24;

  std::vector<Ref<Button>> numbersBtn;  // Each types its index.
  Ref<Button> btOK;
  Ref<Text> inputTxt;

  void Start() override {
    KeypadLevel::Start();
    for (int digit = 0; digit < std::ssize(numbersBtn); ++digit) {
      numbersBtn[digit]->onClick.AddListener(this, [this, digit] { OnClickNumber(digit); });
    }
    btOK->onClick.AddListener(this, [this] { CheckEntry(resultAnswer); });
  }

  Text* Display() const override { return inputTxt; }
  // The digits stay, since this keypad has a key to clear them.
  void WrongAnswer() override { BaseLevel::WrongAnswer(); }
  void ClearNumber() { OnClickClear(); }

  SCENE_FIELDS(numbersBtn, btOK, inputTxt);
  SCENE_METHODS(ClearNumber);
};
REGISTER_COMPONENT(Level_57);
