#include "engine/controls/Button.h"

#include "engine/widgets/CanvasGroup.h"

REGISTER_COMPONENT(Button);

bool Selectable::Handles(PointerEventType type) const {
  using enum PointerEventType;
  return type == Down || type == Up || type == Click;
}

bool Selectable::IsInteractable() const {
  for (const Node* above = node(); above; above = above->Parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return interactable;
}

void Button::OnPointer(const PointerEvent& event) {
  SetHeld(event.type == PointerEventType::Down && IsInteractable());
  if (event.type == PointerEventType::Click) Press();
}

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnDisable() { SetHeld(false); }

void Button::SetHeld(bool held) {
  if (pressedScale == 1 || held == restScale_.has_value()) return;
  if (held) {
    restScale_ = LocalScale();
    SetLocalScale(*restScale_ * pressedScale);
    return;
  }
  // A scale that something else has set meanwhile, such as a tween, stands.
  if (LocalScale() == *restScale_ * pressedScale) SetLocalScale(*restScale_);
  restScale_.reset();
}
