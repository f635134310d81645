#pragma once

#include "engine/motion/Tween.h"

// One of a pair of curtains on a rod. It gathers against its end of the rod as it is drawn aside.
// All lengths are distances from the middle of the window, in the parent's units.
class Curtain : public Component {
 public:
  void LateUpdate() override;

  // Keeps a dragged curtain between shut and wide open.
  void KeepOnRod();
  bool IsOpen() const;
  // Draws it further aside than a finger can.
  void SweepAside();
  // Answers a pull, even one that could not move it.
  void Sway();

 private:
  float Reach() const { return side * LocalPosition().x; }

  float side = 1;  // -1 for the left one.
  float shut = 0;
  float rodEnd = 0;
  Tween sway_;

  SCENE_FIELDS(side, shut, rodEnd);
  SCENE_METHODS(Sway);
};
