/*
 * Shows the typed entry one character per slot and judges it against the code only on submit.
 */
#include "levels/common/mechanisms/answers/CodeSlotsLevel.h"

// Once the safe is open, the keys type no more.
void CodeSlotsLevel::OnClickNumber(int number) {
  if (IsSolved() || Entry().size() >= lsText.size()) return;
  KeypadLevel::OnClickNumber(number);
}

void CodeSlotsLevel::ShowEntry() {
  const std::string& entry = Entry();
  for (size_t slot = 0; slot < lsText.size(); ++slot) {
    lsText[slot]->text = slot < entry.size() ? entry.substr(slot, 1) : "";
  }
  // Submit reads only this flag, so ShowEntry must run after the entry changes.
  isDone = entry == code;
}

void CodeSlotsLevel::Submit() {
  if (IsSolved()) return;
  isDone ? RightAnswer() : WrongAnswer();
}
