#pragma once

#include "engine/controls/PointerHandler.h"

// Passes pointer events on to the methods that a scene binds. Disabled, it passes on nothing but
// the end of a drag that has begun.
class PointerRelay : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

  Event<> down, up, click, enter, exit, beginDrag, drag, endDrag;

  SCENE_FIELDS(down, up, click, enter, exit, beginDrag, drag, endDrag);
};
