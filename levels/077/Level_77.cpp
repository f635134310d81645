#include "levels/common/mechanisms/answers/KeypadLevel.h"

// Four pieces take three cuts of two minutes each.
class Level_77 : public KeypadLevel {
  static constexpr int result = 6;

  Ref<Text> txtNumber;

  Text* Display() const override { return txtNumber; }
  void CheckAnswer() { CheckEntry(result); }

  SCENE_FIELDS(txtNumber);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_77);
