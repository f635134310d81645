#include "engine/controls/PointerHandler.h"
#include "game/rating/RateBox.h"

// A star of the rating box, picked by touching it or by sliding onto it.
class StarRate : public PointerHandler {
  Ref<RateBox> controller;
  int IDStar = 0;  // From 0.

  bool Handles(PointerEventType type) const override { return type == PointerEventType::Enter; }

  void OnPointer(const PointerEvent&) override {
    Debug::Info("Enter {}", IDStar);
    controller->OnClickStar(IDStar);
  }

  SCENE_FIELDS(IDStar, controller);
};
REGISTER_COMPONENT(StarRate);
