#include "levels/common/mechanisms/gestures/HoldLevel.h"

#include "engine/base/Time.h"

void HoldLevel::Update() {
  if (isEnd || !isHold) return;
  if (timerHold >= timeNeedHold) {
    timerHold = 0;
    isHold = false;
    HeldLongEnough();
    return;
  }
  timerHold += Time::Delta();
  ShowProgress(std::min(timerHold / timeNeedHold, 1.f));
}

void HoldLevel::WrongAnswer() {
  if (!isEnd) DecoyLevel::WrongAnswer();
}

void HoldLevel::OnPointUp() {
  isHold = false;
  timerHold = 0;
  ShowProgress(0);
}
