/*
 * Keeps one position in rows and moves it by a drag, by a tween or by coasting, one at a time. All
 * of them go through Report, which sets the scrollbar and tells the listeners. A drag measures its
 * speed as it goes, and after the release Update coasts on with that speed until the list rests.
 */
#include "engine/controls/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/PointerDispatch.h"
#include "engine/widgets/Canvas.h"

REGISTER_COMPONENT(Scroller);

namespace {

// Lengths are in viewports, so that lists of any row height feel alike.
constexpr float kWheelStep = 0.2f;
constexpr float kLongestStretch = 0.3f;  // Beyond an end.
constexpr float kRestSpeed = 0.02f;      // Per second.
constexpr float kRestDistance = 0.0005f;

constexpr float kWheelSeconds = 0.2f;
// The rates, per second, at which things die away.
constexpr float kFriction = 3;
constexpr float kBrakeBeyondEnd = 30;
constexpr float kSpring = 12;
constexpr float kDragMemory = 20;

// The share that is left after that time. Two short frames multiply to the same share as one long
// one, so the motion hardly depends on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

float Scroller::ViewportSize() const {
  const Vec2 size = Viewport()->Size();
  return scrollDirection == ScrollDirection::Vertical ? size.y : size.x;
}

void Scroller::SetScrollPosition(float position) {
  Stop();
  // Also the start for measuring speed, so a jump does not count as a fling. A position that is
  // not finite becomes 0.
  lastPosition_ = std::isfinite(position) ? position : 0;
  Report(lastPosition_);
}

void Scroller::ScrollTo(float position, float seconds, Ease ease,
                        std::function<void()> onComplete) {
  Stop();
  destination_ = WithinEnds(position);
  animation_ =
      tween::Value(this, position_, destination_, seconds, [this](float at) { Report(at); })
          .SetEase(ease)
          .Unscaled();
  if (onComplete) animation_.Then(std::move(onComplete));
}

bool Scroller::Handles(PointerEventType type) const {
  using enum PointerEventType;
  // EndDrag is taken even when `draggable` was switched off during the drag, or `isDragged_` would
  // stay set and the list would never coast.
  return type == EndDrag || (draggable && (type == BeginDrag || type == Drag || type == Scroll));
}

void Scroller::OnPointer(const PointerEvent& event) {
  if (event.type == PointerEventType::Scroll) return TurnWheel(event.delta.y);
  isDragged_ = event.type != PointerEventType::EndDrag;
  if (event.type == PointerEventType::BeginDrag) SetScrollPosition(position_);
  if (event.type == PointerEventType::Drag) Pull(RowsFor(event.delta));
}

void Scroller::Update() {
  const float seconds = Time::UnscaledDelta();
  // The speed below is divided by this time.
  if (seconds <= 0) return;
  if (draggable && PointerDispatch::PressedWithin(node())) Stop();
  if (isDragged_) {
    const float speed = (position_ - lastPosition_) / seconds;
    // Smooths the speed over several frames: at 60 frames a second the old value keeps about 72
    // percent, so one uneven last frame does not decide the fling.
    velocity_ = std::lerp(speed, velocity_, Decay(kDragMemory, seconds));
    lastPosition_ = position_;
  } else if (!animation_.IsActive()) {
    Coast(seconds);
  }
}

float Scroller::WithinEnds(float position) const {
  if (movementType == MovementType::Unrestricted) return position;
  // An empty list has 0 as its only position.
  return std::clamp<float>(position, 0, std::max(totalCount - 1, 0));
}

float Scroller::RowsFor(Vec2 screenDelta) const {
  const Vec2 delta = LocalToScreen(Viewport()).Inverse().Direction(screenDelta);
  const float length = scrollDirection == ScrollDirection::Vertical ? delta.y : -delta.x;
  // With a sensitivity of 5, a drag of 120 up a viewport of 600 is 1 row.
  return length / std::max(ViewportSize(), 1.f) * scrollSensitivity;
}

void Scroller::Stop() {
  velocity_ = 0;
  animation_.Kill();
}

void Scroller::Report(float position) {
  position_ = movementType == MovementType::Clamped ? WithinEnds(position) : position;
  if (scrollbar) {
    scrollbar->direction = scrollDirection;
    // The divisor is at least 1, for lists of one row or none. Position 5 of 11 rows gives 0.5.
    scrollbar->value = std::clamp(position_ / std::max(totalCount - 1, 1), 0.f, 1.f);
  }
  onValueChanged.Invoke(position_);
}

// Beyond an end the list gives way less and less.
void Scroller::Pull(float rows) {
  float position = position_ + rows;
  const float end = WithinEnds(position);
  // True only for a pull that leads further out, so a pull back towards the list is not resisted.
  if ((position - end) * rows > 0) {
    // Only the part of the way beyond the end is damped. At sensitivity 1, pulling 0.3 rows out
    // from the end moves the list about 0.12, and further pulls bring it closer to the limit of
    // 0.3.
    const float from = rows > 0 ? std::max(position_, end) : std::min(position_, end);
    const float longest = kLongestStretch * std::abs(scrollSensitivity);
    const float limit = end + std::copysign(longest, rows);
    position = std::lerp(limit, from, std::exp(-0.5f * std::abs(position - from) / longest));
  }
  Report(position);
}

void Scroller::TurnWheel(float notches) {
  if (isDragged_) return;
  // Counts from where a running animation will end, so quick notches add up: three of 1 row each
  // go 3 rows.
  const float from = animation_.IsActive() ? destination_ : position_;
  ScrollTo(from - notches * kWheelStep * scrollSensitivity, kWheelSeconds);
}

void Scroller::Coast(float seconds) {
  const float viewportRows = std::abs(scrollSensitivity);
  const bool isBeyondEnd = position_ != WithinEnds(position_);
  velocity_ *= Decay(isBeyondEnd ? kBrakeBeyondEnd : kFriction, seconds);
  if (std::abs(velocity_) < kRestSpeed * viewportRows) velocity_ = 0;

  float position = position_ + velocity_ * seconds;
  // Snapping waits until the speed is 0. From 3.4 the list is then drawn to 3, and a sixtieth of a
  // second brings it to about 3.33.
  const float rest = WithinEnds(snap && velocity_ == 0 ? std::round(position) : position);
  position = std::lerp(rest, position, Decay(kSpring, seconds));
  // The approach alone would go on in ever smaller steps and report each one.
  if (std::abs(position - rest) < kRestDistance * viewportRows) position = rest;
  if (position != position_) Report(position);
}
