#include "levels/common/mechanisms/answers/TimeOfDayLevel.h"

// What looks like 1:50 in a mirror is 10:10.
class Level_52 : public TimeOfDayLevel {
  Ref<InputField> inputField_Minute;

  void CheckAnswer() override { CompareWith(10, 10, inputField_Minute); }

  SCENE_FIELDS(inputField_Minute);
};
REGISTER_COMPONENT(Level_52);
