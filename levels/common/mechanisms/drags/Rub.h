#pragma once

#include <string>

#include "engine/math/Vec.h"

// Wears something away, step by step, while the press moves to and fro over its collider.
// A level keeps one as a member and calls Step once a frame, whether or not rubbing is allowed.
class Rub {
 public:
  // `target` names the collider's node. `headStart` is in seconds of rubbing.
  explicit Rub(std::string target, float headStart = 0)
      : target_(std::move(target)), timer(headStart) {}

  // True in the frame that completes a step. Only while `mayRub` holds does the press wear anything
  // away; but every press is noted, so that a stroke let through once it has begun (a tool is
  // picked up by the press, and its drag starts a few frames later) still starts where the finger
  // came down.
  bool Step(bool mayRub = true);
  int StepsDone() const { return currentClear; }
  // Whether this frame's Step rubbed the target.
  bool IsRubbing() const { return rubbing_; }
  // Whether the present press, or else the last, has moved too far to be a tap.
  bool IsStroke() const { return stroke_; }

 private:
  bool Raycasting(Vec2 from, Vec2 to) const;

  std::string target_;
  float timer;  // Seconds of rubbing towards the next step.
  int currentClear = 0;
  Vec2 posDownMouse{0};          // Where the press began, in the world.
  Vec2 rememberPosDownMouse{0};  // Where it was last tested.
  bool rubbing_ = false;
  bool stroke_ = false;
};
