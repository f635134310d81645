#include "levels/common/mechanisms/answers/KeypadLevel.h"

#include "core/text/NumberText.h"

namespace {

constexpr size_t kDigitsShown = 6;  // With an ellipsis, as many as fit the display.

}  // namespace

void KeypadLevel::Start() {
  BaseLevel::Start();
  OnClickClear();
}

void KeypadLevel::WrongAnswer() {
  OnClickClear();
  BaseLevel::WrongAnswer();
}

void KeypadLevel::OnClickNumber(int number) {
  answer += std::to_string(number);
  ShowEntry();
}

void KeypadLevel::OnClickClear() {
  answer.clear();
  ShowEntry();
}

void KeypadLevel::CheckEntry(int expected) {
  NumberText::ParseInt(answer) == expected ? RightAnswer() : WrongAnswer();
}

// A long entry shows its end, so that every key is still seen to do something.
void KeypadLevel::ShowEntry() {
  const bool fits = answer.size() <= kDigitsShown;
  Display()->text = fits ? answer : "…" + answer.substr(answer.size() - kDigitsShown);
}
