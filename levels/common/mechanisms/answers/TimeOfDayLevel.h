#pragma once

#include "engine/controls/InputField.h"
#include "levels/common/Level.h"

// A level that is answered by typing hours and minutes. Its scene holds the piece
// common/pieces/answers/time_fields, and the script links a field of its own to that piece's
// `minutes`.
class TimeOfDayLevel : public BaseLevel {
 protected:
  void Start() override;
  // Runs on OK.
  virtual void CheckAnswer() = 0;
  // Gives the right answer if that time has been typed, and the wrong one otherwise.
  void CompareWith(int hour, int minute, const InputField* minutesField);

 private:
  Ref<Button> btOK;
  Ref<InputField> inputField_Hours;

  SCENE_FIELDS(btOK, inputField_Hours);
};
