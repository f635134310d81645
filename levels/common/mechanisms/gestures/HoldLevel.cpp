#include "levels/common/mechanisms/gestures/HoldLevel.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace {

constexpr float kGive = 0.9f;  // The held thing's scale under the finger.
constexpr float kGiveSeconds = 0.08f;
constexpr float kSpringSeconds = 0.35f;
constexpr float kRockDegrees = 10;
constexpr float kRockSeconds = 0.45f;
constexpr int kSwingsPerSecond = 8;
// A ring let go short of its time shakes side to side, as a head says no, in coral, and drains
// back.
constexpr float kShakeUnits = 14;
constexpr float kShakeSeconds = 0.45f;
constexpr int kShakesPerSecond = 9;
constexpr float kDrainSeconds = 0.6f;
constexpr float kLeastShown = 0.12f;  // Of the ring, in coral, after a mere tap.
constexpr Color kShort = Color::FromBytes(0xFF, 0x6B, 0x5B);  // Coral.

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
  StopDraining();
  isHold = !isEnd && MayHold();
  isPressed = true;
  if (isHold) ShowHeld(true);
}

// A press that has counted lifts in silence; any other answers the lift with a rock.
void HoldLevel::OnPointUp() {
  const bool early = isHold;
  if (isHold) ShowHeld(false, true);
  if (isPressed) Rock();
  isPressed = false;
  isHold = false;
  timerHold = 0;
  if (early) {
    Drain();
  } else {
    Fill(0);
  }
  ShowProgress(0);
}

void HoldLevel::ShowHeld(bool held, bool draining) {
  if (heldThing) {
    if (!restKnown_) restScale_ = heldThing->LocalScale();
    restKnown_ = true;
    give_.Kill();
    give_ = held ? tween::Scale(heldThing, restScale_ * kGive, kGiveSeconds)
                 : tween::Scale(heldThing, restScale_, kSpringSeconds).SetEase(Ease::OutBack);
  }
  // Let go early, the ring stays up to drain away (Drain); once the time is held, it goes at once.
  if (holdRing && !draining) holdRing->SetActive(held);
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

// The ring of a press let go too soon does not just vanish, which read as nothing at all: it shakes
// in coral, keeps what was filled and drains it back to empty, then goes.
void HoldLevel::Drain() {
  Image* fill = RingFill();
  if (!fill) {
    if (holdRing) holdRing->SetActive(false);
    return;
  }
  holdRing->SetActive(true);
  fill->color = kShort;
  fill->fillAmount = std::max(fill->fillAmount, kLeastShown);
  shake_ = tween::PunchPosition(holdRing, Vec2{kShakeUnits, 0}, kShakeSeconds, kShakesPerSecond);
  drain_ = tween::Fill(fill, 0, kDrainSeconds).SetEase(Ease::InQuad).Then([this] {
    StopDraining();
    holdRing->SetActive(false);
  });
}

void HoldLevel::StopDraining() {
  Image* fill = RingFill();
  if (!fill) return;
  if (!ringKnown_) {
    ringColor_ = fill->color;
    ringPlace_ = holdRing->LocalPosition();
    ringKnown_ = true;
  }
  drain_.Kill();
  shake_.Kill();
  fill->color = ringColor_;
  fill->fillAmount = 0;
  holdRing->SetLocalPosition(ringPlace_);
}

Image* HoldLevel::RingFill() const {
  if (!holdRing) return nullptr;
  Node* fill = holdRing->Find("fill");
  return fill ? fill->Get<Image>() : nullptr;
}
