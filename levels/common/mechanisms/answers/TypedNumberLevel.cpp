#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

#include "core/text/NumberText.h"

void TypedNumberLevel::Start() {
  BaseLevel::Start();
  btOK->onClick.AddListener(this, [this] { CheckAnswer(); });
}

void TypedNumberLevel::CheckAnswer() {
  NumberText::ParseInt(inputField->text) == resultAnswer ? RightAnswer() : WrongAnswer();
}
