#pragma once

#include "engine/controls/PointerHandler.h"
#include "engine/motion/Tween.h"

// The answer of a thing that may not be carried yet: while its DragUI's isCanActive is cleared, a
// drag pulls it only a little way after the finger, as if on a short lead, and when the finger
// lets go it springs back and rocks, so that the player sees it will not come as it is. A tap
// rocks it too, held back or not; a drop where it may go is left to the drag. Put it on the node
// that carries `drag:`; a pinch, which begins no drag, passes it by.
class Balk : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;
  void Rock();

  float lead = 0.15f;  // World units that it strains after the finger, at the most.
  float degrees = 8;   // The first swing's.

 private:
  bool IsHeldBack() const;
  void StrainTowards(Vec2 finger);
  void SpringBack();

  Tween swing_, back_;
  bool dragging_ = false;
  bool straining_ = false;
  Vec2 rest_{0};     // Where it stood, in the world, when the drag began.
  Vec2 pressed_{0};  // Where the finger came down, in the world.

  SCENE_FIELDS(lead, degrees);
  SCENE_METHODS(Rock);
};
