#include "engine/controls/Button.h"

// Beside a Button that stays where it is: a finger drawn across it is a stroke, and no tap.
class Stroke : public PointerHandler {
  Event<> onEnd;

  bool Handles(PointerEventType type) const override {
    return type == PointerEventType::BeginDrag || type == PointerEventType::EndDrag;
  }

  void OnPointer(const PointerEvent& event) override {
    const bool hasEnded = event.type == PointerEventType::EndDrag;
    node()->Get<Button>()->interactable = hasEnded;
    if (hasEnded) onEnd.Invoke();
  }

  SCENE_FIELDS(onEnd);
};
REGISTER_COMPONENT(Stroke);
