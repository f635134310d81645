/*
 * Finds the nearest node that handles some of the given event types and later sends events to its
 * handlers. The choice is made once, so a finger keeps its target while it moves, and each send
 * checks anew what can still be reached.
 */
#include "engine/controls/PointerTarget.h"

#include <algorithm>

#include "engine/input/InputState.h"

namespace {

// What ends something gets through more easily, so that no script is left waiting for it.
bool Reaches(const PointerHandler& handler, PointerEventType type) {
  using enum PointerEventType;
  if (type == EndDrag) return true;
  return type == Up || type == Exit ? handler.Enabled() : handler.IsActiveAndEnabled();
}

}  // namespace

std::vector<PointerHandler*> HandlersOn(const Node& node) {
  std::vector<PointerHandler*> handlers;
  for (const auto& component : node.Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->Enabled()) handlers.push_back(handler);
  }
  return handlers;
}

PointerTarget::PointerTarget(Node* touched, std::initializer_list<PointerEventType> types) {
  for (Node* node = touched; node && handlers_.empty(); node = node->Parent()) {
    for (PointerHandler* handler : HandlersOn(*node)) {
      // One type is enough to be chosen, so a handler of Drag alone also becomes the target for
      // BeginDrag and EndDrag. Send skips the types it does not handle.
      if (std::ranges::none_of(types, [&](auto type) { return handler->Handles(type); })) continue;
      node_ = node;
      handlers_.push_back(handler);
    }
  }
}

bool PointerTarget::Send(const PointerEvent& event) const {
  bool taken = false;
  InputState::Current().eventPosition = event.position;
  for (const Ref<PointerHandler>& handler : handlers_) {
    // The handler may have vanished, been disabled or changed its answer since it was chosen.
    if (!handler || !Reaches(*handler, event.type) || !handler->Handles(event.type)) continue;
    taken = true;
    Debug::Guarded([&] { handler->OnPointer(event); });
  }
  InputState::Current().eventPosition.reset();
  return taken;
}
