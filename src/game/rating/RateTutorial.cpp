/*
 * Runs one pass on a timer in Update, separate from the tween that moves the hand, until the stars
 * run out or EndTut stops it.
 */
#include "game/rating/RateTutorial.h"

#include "engine/motion/Tween.h"

REGISTER_COMPONENT(RateTutorial);

namespace {

constexpr float kHandEndX = 290;
constexpr float kHandSeconds = 1.5f;

}  // namespace

void RateTutorial::ResetTutHandle() {
  // Saved once, since after a pass the hand no longer stands at its start.
  if (!posStartHand) posStartHand = animHand->LocalPosition();
  animTut->SetActive(true);
  for (const Ref<Node>& star : starsTutObj) star->SetActive(false);
  timer = 0;
  indexStarTut = 0;
  tween::Kill(animHand);
  animHand->SetLocalPosition(*posStartHand);
  tween::MoveLocalX(animHand, kHandEndX, kHandSeconds).SetEase(Ease::Linear);
  isTut = true;
}

void RateTutorial::Update() {
  if (!isTut) return;
  timer += Time::Delta();
  if (timer < timeStar) return;
  // With five stars 0.3 seconds apart, the last lights at about 1.5 seconds, when the hand
  // arrives, and the pass ends at about 1.8.
  if (indexStarTut == starsTutObj.size()) return ResetTut();
  starsTutObj[indexStarTut++]->SetActive(true);
  timer = 0;
}

void RateTutorial::ResetTut() {
  ++currentNumTut;
  EndTut();
}

void RateTutorial::EndTut() {
  isTut = false;
  animTut->SetActive(false);
}
