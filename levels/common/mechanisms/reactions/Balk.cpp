#include "levels/common/mechanisms/reactions/Balk.h"

#include "game/interaction/DragUI.h"
#include "levels/common/mechanisms/reactions/Lead.h"

REGISTER_COMPONENT(Balk);

namespace {

constexpr float kSwingSeconds = 0.4f;
constexpr int kSwingsPerSecond = 8;
constexpr float kBackSeconds = 0.12f;

}  // namespace

bool Balk::Handles(PointerEventType type) const {
  switch (type) {
    case PointerEventType::Click:
    case PointerEventType::BeginDrag:
    case PointerEventType::Drag:
    case PointerEventType::EndDrag:
      return true;
    default:
      return false;
  }
}

void Balk::OnPointer(const PointerEvent& event) {
  switch (event.type) {
    case PointerEventType::Click:  // Comes before EndDrag: a tap, not the end of a drag.
      if (!dragging_) Rock();
      break;
    case PointerEventType::BeginDrag:
      dragging_ = true;
      straining_ = IsHeldBack();
      if (!straining_) break;
      back_.Complete();
      rest_ = Position();
      pressed_ = FingerInWorld(event.pressPosition);
      StrainTowards(FingerInWorld(event.position));
      break;
    case PointerEventType::Drag:
      if (straining_ && IsHeldBack()) StrainTowards(FingerInWorld(event.position));
      break;
    default:  // EndDrag
      dragging_ = false;
      if (straining_) SpringBack();
      break;
  }
}

// A swing that is cut short first goes back to rest, so that tugs in a row do not tilt the node.
void Balk::Rock() {
  swing_.Complete();
  swing_ = tween::PunchRotation(node(), degrees, kSwingSeconds, kSwingsPerSecond);
}

bool Balk::IsHeldBack() const {
  const DragUI* drag = node()->Get<DragUI>();
  return drag && !drag->isCanActive;
}

void Balk::StrainTowards(Vec2 finger) { SetPosition(rest_ + OnLead(finger - pressed_, lead)); }

void Balk::SpringBack() {
  straining_ = false;
  back_ = tween::Move(this, rest_, kBackSeconds);
  Rock();
}
