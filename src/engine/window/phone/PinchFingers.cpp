/*
 * Plays a pinch as touch input, a little in each frame. Spread only adds to the distance to go;
 * Step then takes a grip, glides, or lifts the fingers after a short rest.
 */
#include "engine/window/phone/PinchFingers.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputFeed.h"

namespace {

// Distances between the fingers, in screen pixels.
constexpr float kNarrowest = 20, kWidest = 240, kClosingGrip = 120;
// The glide slows down without ever quite arriving, so a small rest counts as done.
constexpr float kNegligible = 0.5f;

constexpr float kGlideRate = 14;  // What is left to go shrinks by e^-kGlideRate each second.
constexpr float kSecondsBeforeLifting = 0.25f;

}  // namespace

void PinchFingers::Spread(Vec2 centre, float pixels) {
  nextCentre_ = centre;
  pixelsToGo_ += pixels;
}

void PinchFingers::Step(float seconds) {
  if (std::abs(pixelsToGo_) >= kNegligible) {
    restSeconds_ = 0;
    // The fingers go down in one step and first move in the next.
    grip_ ? Glide(seconds) : TakeGrip();
  } else if (grip_ && (restSeconds_ += seconds) >= kSecondsBeforeLifting) {
    Stop();
  }
}

void PinchFingers::Stop() {
  pixelsToGo_ = 0;
  if (grip_) Lift();
}

std::vector<Vec2> PinchFingers::Points() const {
  if (!grip_) return {};
  const Vec2 reach(grip_->span / 2, 0);
  return {grip_->centre - reach, grip_->centre + reach};
}

void PinchFingers::TakeGrip() {
  grip_ = Grip{nextCentre_, pixelsToGo_ > 0 ? kNarrowest : kClosingGrip};
  int fingerId = firstFingerId_;
  for (const Vec2 point : Points()) InputFeed::FingerDown(fingerId++, point);
}

void PinchFingers::Glide(float seconds) {
  // Comparing exactly works because the clamp below yields the limit itself. The distance to go is
  // kept, so the next step takes a new grip.
  if (grip_->span == (pixelsToGo_ > 0 ? kWidest : kNarrowest)) return Lift();
  const float step = pixelsToGo_ * (1 - std::exp(-kGlideRate * seconds));
  const float span = std::clamp(grip_->span + step, kNarrowest, kWidest);
  // Only what the clamp let through is taken off.
  pixelsToGo_ -= span - grip_->span;
  grip_->span = span;
  int fingerId = firstFingerId_;
  for (const Vec2 point : Points()) InputFeed::FingerMove(fingerId++, point);
}

void PinchFingers::Lift() {
  InputFeed::FingerCancel(firstFingerId_);
  InputFeed::FingerCancel(firstFingerId_ + 1);
  grip_.reset();
}
