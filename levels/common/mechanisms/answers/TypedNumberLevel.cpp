#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

#include "core/text/NumberText.h"

void TypedNumberLevel::Start() {
  EndsOnWin::Start();
  btOK->onClick.AddListener(this, [this] { CheckAnswer(); });
}

// A wrong answer stays selected in its field, so that the next one is typed over it.
void TypedNumberLevel::CheckAnswer() {
  if (isEnd) return;
  if (IsReady() && NumberText::ParseInt(inputField->text) == resultAnswer) return RightAnswer();
  WrongAnswer();
  inputField->SelectAll();
}
