#include "levels/common/mechanisms/gestures/HoldLevel.h"

#include "engine/base/Time.h"

namespace {

constexpr float kGive = 0.9f;  // The held thing's scale under the finger.
constexpr float kGiveSeconds = 0.08f;
constexpr float kSpringSeconds = 0.35f;
constexpr float kRockDegrees = 10;
constexpr float kRockSeconds = 0.45f;
constexpr int kSwingsPerSecond = 8;

}  // namespace

void HoldLevel::Update() {
  if (isEnd || !isHold) return;
  if (timerHold >= timeNeedHold) {
    timerHold = 0;
    isHold = false;
    isPressed = false;
    ShowHeld(false);
    HeldLongEnough();
    return;
  }
  timerHold += Time::Delta();
  const float share = std::min(timerHold / timeNeedHold, 1.f);
  Fill(share);
  ShowProgress(share);
}

void HoldLevel::WrongAnswer() {
  if (!isEnd) DecoyLevel::WrongAnswer();
}

void HoldLevel::OnPointDown() {
  isHold = !isEnd && MayHold();
  isPressed = true;
  if (isHold) ShowHeld(true);
}

// A press that has counted lifts in silence; any other answers the lift with a rock.
void HoldLevel::OnPointUp() {
  if (isHold) ShowHeld(false);
  if (isPressed) Rock();
  isPressed = false;
  isHold = false;
  timerHold = 0;
  Fill(0);
  ShowProgress(0);
}

void HoldLevel::ShowHeld(bool held) {
  if (heldThing) {
    if (!restKnown_) restScale_ = heldThing->LocalScale();
    restKnown_ = true;
    give_.Kill();
    give_ = held ? tween::Scale(heldThing, restScale_ * kGive, kGiveSeconds)
                 : tween::Scale(heldThing, restScale_, kSpringSeconds).SetEase(Ease::OutBack);
  }
  if (holdRing) holdRing->SetActive(held);
  (held ? onPress : onRelease).Invoke();
}

void HoldLevel::Fill(float share) {
  if (!holdRing) return;
  if (Node* fill = holdRing->Find("fill")) fill->Get<Image>()->fillAmount = share;
}

void HoldLevel::Rock() {
  if (!heldThing) return;
  rock_.Complete();
  rock_ = tween::PunchRotation(heldThing, kRockDegrees, kRockSeconds, kSwingsPerSecond);
}
