#pragma once

#include "engine/controls/PointerHandler.h"
#include "engine/motion/Tween.h"

// The look of a thing picked up: while it is dragged it swells a little and leaves its shadow
// behind, so that carried over something see-through (ice, glass, water) it reads as held in
// front of it rather than lying inside; let go, it settles back to its size and its shadow
// returns. Put it on the node that carries `drag:`: `Lifts: {}`.
class Lifts : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

  float swell = 1.12f;  // Of its size at rest, while held.

 private:
  Tween grow_;
  Vec2 rest_{1};
  bool held_ = false;
  bool shadow_ = false;  // Whether it had one at rest.

  SCENE_FIELDS(swell);
};
