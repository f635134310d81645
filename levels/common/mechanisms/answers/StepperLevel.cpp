/*
 * Binds the stepper to its controls, and on OK asks IsAllInView only once the count matches
 * exactly.
 */
#include "levels/common/mechanisms/answers/StepperLevel.h"

void StepperLevel::Start() {
  BaseLevel::Start();
  answer.Bind(this, btPre, btNext, txtNumber);
  btOK->onClick.AddListener(this, [this] { CheckAnswer(); });
}

void StepperLevel::CheckAnswer() {
  answer.Value() == resultAnswer&& IsAllInView() ? OnRightCount() : WrongAnswer();
}
