/*
 * A click flips the state through SetIsOn, which notifies listeners on a real change; LateUpdate
 * carries the state to `graphic`.
 */
#include "engine/controls/Toggle.h"

#include <utility>

REGISTER_COMPONENT(Toggle);

void Toggle::OnPointer(const PointerEvent& event) {
  if (event.type == PointerEventType::Click && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::LateUpdate() {
  if (graphic) graphic->SetEnabled(isOn);
}

void Toggle::SetIsOn(bool on) {
  if (std::exchange(isOn, on) != on) onValueChanged.Invoke(on);
}
