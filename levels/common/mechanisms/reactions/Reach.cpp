/*
 * Pointer events only set target_; Update eases shown_ towards it and shifts the node by the same
 * step, so that its position less shown_ is where it would stand without this.
 */
#include "levels/common/mechanisms/reactions/Reach.h"

#include <cmath>

#include "engine/base/Time.h"
#include "levels/common/mechanisms/reactions/Lead.h"

REGISTER_COMPONENT(Reach);

namespace {

constexpr float kFollowRate = 18;  // How fast the node closes on its offset, per second.

}  // namespace

bool Reach::Handles(PointerEventType type) const {
  using enum PointerEventType;
  return type == Down || type == Up || type == BeginDrag || type == Drag || type == EndDrag;
}

void Reach::OnPointer(const PointerEvent& event) {
  if (event.type == PointerEventType::Down) {
    if (finger_ >= 0) return;  // A second finger on it adds nothing.
    finger_ = event.fingerId;
    pressed_ = FingerInWorld(event.position);
    leaning_ = Vec2{0};
    if (toward) leaning_ = OnLead(toward->Position() - (Position() - shown_), lean);
    target_ = leaning_;
    return;
  }
  // Whichever of Up and EndDrag comes first clears finger_, so the other is dropped here.
  if (event.fingerId != finger_) return;
  switch (event.type) {
    case PointerEventType::BeginDrag:
    case PointerEventType::Drag:
      target_ = leaning_ + OnLead(FingerInWorld(event.position) - pressed_, lead);
      break;
    default:  // Up, EndDrag
      Let();
      break;
  }
}

void Reach::Let() {
  finger_ = -1;
  target_ = Vec2{0};
}

void Reach::Update() {
  // The exponential keeps the pace the same at any frame rate: at 60 frames a second, 1 -
  // exp(-0.3) closes about 26% of the gap per frame.
  const Vec2 step = (target_ - shown_) * (1 - std::exp(-kFollowRate * Time::Delta()));
  if (step == Vec2{0}) return;
  shown_ += step;
  SetPosition(Position() + step);
}
