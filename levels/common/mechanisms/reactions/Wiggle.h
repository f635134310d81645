#pragma once

#include "engine/controls/PointerHandler.h"
#include "engine/motion/Tween.h"

// Rocks its node for a moment when it is tapped, or when a scene or script calls Rock: the answer
// of a thing that is there to be dragged, or only to be looked at. A press that moves the node, as
// a drag does, is no tap. Put it on the node whose picture takes the touch, beside that node's
// other handlers, so that it takes no press from a parent.
class Wiggle : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;
  void Rock();

  float degrees = 9;     // The first swing's.
  float seconds = 0.4f;  // How long it rocks: longer for a small thing, so that it is seen.

 private:
  Tween swing_;
  Vec2 pressedAt_{0};  // The node's local position when the finger came down.

  SCENE_FIELDS(degrees, seconds);
  SCENE_METHODS(Rock);
};
