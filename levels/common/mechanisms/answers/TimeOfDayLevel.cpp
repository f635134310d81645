/*
 * OK runs the level's own CheckAnswer, which can hand its expected time to CompareWith.
 */
#include "levels/common/mechanisms/answers/TimeOfDayLevel.h"

#include "core/text/NumberText.h"

void TimeOfDayLevel::Start() {
  BaseLevel::Start();
  btOK->onClick.AddListener(this, [this] { CheckAnswer(); });
}

void TimeOfDayLevel::CompareWith(int hour, int minute, const InputField* minutesField) {
  // Both must match: with 7:35 expected, 7 and 30 fail on the minutes.
  const bool matches = NumberText::ParseInt(inputField_Hours->text) == hour &&
                       NumberText::ParseInt(minutesField->text) == minute;
  if (matches) return RightAnswer();
  WrongAnswer();
  inputField_Hours->SelectAll();  // The answer is typed again from its start.
}
