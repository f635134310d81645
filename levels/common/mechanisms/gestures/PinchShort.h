#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

// The answer of a thing pinched part of the way: when the fingers lift and it stands between the
// size it started at and `goal`, the size that counts, it takes a short breath towards the goal and
// back, so that the player sees it wants to go further that way. At its start size, at the goal or
// past it, or after a pinch that did not change it, it stays still. The breath never reaches the
// goal, so it answers nothing. Put it beside the node's ZoomObject: `PinchShort: {goal: 0.75}`.
class PinchShort : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool IsBreathing() const { return breath_.IsActive(); }

  float goal = 1;      // The scale that counts.
  float share = 0.5f;  // Of the way left to the goal that a breath goes.
  float most = 0.25f;  // Of its present scale that a breath goes, at the most.
  float seconds = 0.45f;

 private:
  bool IsShort(float scale) const;
  void Breathe();

  Tween breath_;
  float start_ = 1;    // Its scale when the level began.
  float pressed_ = 1;  // Its scale when the two fingers came down.
  bool pinching_ = false;

  SCENE_FIELDS(goal, share, most, seconds);
};
