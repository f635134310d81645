#pragma once

#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/answers/KeypadLevel.h"

// The keypad is a decoy: its OK is always wrong, and the answer lies elsewhere in the picture.
// The scene holds the piece common/pieces/answers/keypad_broken.
class BrokenKeypadLevel : public EndsOnWin<KeypadLevel> {
 private:
  Text* Display() const override { return theTextInput; }
  void OnClickNumber(int number) override {
    if (!isEnd) KeypadLevel::OnClickNumber(number);
  }
  void OnClickOK() { WrongAnswer(); }

  Ref<Text> theTextInput;

  SCENE_FIELDS(theTextInput);
  SCENE_METHODS(OnClickOK);
};
