/*
 * Looks up the bound event for a pointer event type, both to say whether the relay handles the
 * type and to invoke it.
 */
#include "engine/controls/PointerRelay.h"

REGISTER_COMPONENT(PointerRelay);

namespace {

const Event<>* EventFor(const PointerRelay& relay, PointerEventType type) {
  switch (type) {
    case PointerEventType::Enter:
      return &relay.enter;
    case PointerEventType::Exit:
      return &relay.exit;
    case PointerEventType::Down:
      return &relay.down;
    case PointerEventType::Up:
      return &relay.up;
    case PointerEventType::Click:
      return &relay.click;
    case PointerEventType::BeginDrag:
      return &relay.beginDrag;
    case PointerEventType::Drag:
      return &relay.drag;
    case PointerEventType::EndDrag:
      return &relay.endDrag;
    // No event exists for the wheel, so a relay never stops it from reaching a node above.
    case PointerEventType::Scroll:
      break;
  }
  return nullptr;
}

}  // namespace

bool PointerRelay::Handles(PointerEventType type) const {
  const Event<>* event = EventFor(*this, type);
  // A type with nothing bound counts as not handled, so the search for a target can climb past
  // this relay.
  return event && !event->IsEmpty();
}

void PointerRelay::OnPointer(const PointerEvent& event) {
  if (const Event<>* bound = EventFor(*this, event.type)) bound->Invoke();
}
