#include "core/time/DateTime.h"
#include "levels/common/mechanisms/answers/TimeOfDayLevel.h"

// The clock on the wall has stopped: the answer is on the player's own.
class Level_16 : public TimeOfDayLevel {
  Ref<InputField> inputField_Mins;

  void CheckAnswer() override {
    const DateTime now = DateTime::Now();
    CompareWith(now.Hour(), now.Minute(), inputField_Mins);
  }

  SCENE_FIELDS(inputField_Mins);
};
REGISTER_COMPONENT(Level_16);
