#include "levels/common/mechanisms/answers/TypedAnswerLevel.h"

void TypedAnswerLevel::Start() {
  BaseLevel::Start();
  btOK->onClick.AddListener(this, [this] { CheckAnswer(); });
}

void TypedAnswerLevel::WrongAnswer() {
  if (!IsSolved()) BaseLevel::WrongAnswer();
}

// Once solved, OK answers nothing more. A wrong answer stays selected in its field, so that the
// next one is typed over it.
void TypedAnswerLevel::CheckAnswer() {
  if (IsSolved()) return;
  if (IsReady() && IsRight(inputField->text)) return RightAnswer();
  WrongAnswer();
  inputField->SelectAll();
}
