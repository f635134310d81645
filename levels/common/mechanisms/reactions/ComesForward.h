#pragma once

#include "engine/controls/PointerHandler.h"

// A thing picked up is drawn in front of everything it may be carried over: it goes last among its
// siblings and, if it lay in the card, it leaves it for the level, whose coordinates are the same,
// so that nothing of the level is drawn over it either. Let go, it stays in front, as the thing
// handled last lies on top. Put it on the node that carries `drag:`: `ComesForward: {}`.
class ComesForward : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;
};
