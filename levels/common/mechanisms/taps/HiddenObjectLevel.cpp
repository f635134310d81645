/*
 * Keeps what is found in the ring Buttons' interactable flags: a press clears both of a pair, and
 * presses and hints then pass them by.
 */
#include "levels/common/mechanisms/taps/HiddenObjectLevel.h"

void HiddenPairsLevel::Start() {
  EndsOnWin::Start();
  for (int id = 0; id < static_cast<int>(imgHint.size()); ++id) {
    imgHint[id]->node()->Get<HiddenPairSlot>()->ID = id;
  }
}

void HiddenPairsLevel::CheckRightAnswer(int id) {
  if (IsFound(id)) return;
  ++currentRight;
  // Six rings make 3 pairs.
  const int pairs = static_cast<int>(imgHint.size()) / 2;
  for (const int ring : {id, Partner(id)})
    imgHint[ring]->node()->Get<Button>()->interactable = false;
  DrawRing(imgHint[id], kRingSeconds).Then([this, pairs] {
    if (currentRight >= pairs) RightAnswer();
  });
  // Only the pressed ring carries the callback, so a pair tests for the win once.
  DrawRing(imgHint[Partner(id)], kRingSeconds);
}

void HiddenPairsLevel::UseHint() {
  for (int id = 0; id < static_cast<int>(imgHint.size()); ++id) {
    if (!IsFound(id)) FinishRing(imgHint[id], kRingSeconds);
  }
}

bool HiddenPairsLevel::IsFound(int id) const {
  return !imgHint[id]->node()->Get<Button>()->interactable;
}
