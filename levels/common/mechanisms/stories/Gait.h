#pragma once

#include "engine/animation/Animator.h"

// Plays the clip "move" of its node's animator for as long as the node travels, so that a script
// need only move a walker or a vehicle for its legs or wheels to go round.
class Gait : public Component {
 public:
  void Start() override { lastPosition_ = LocalPosition(); }
  void LateUpdate() override;

 private:
  Vec2 lastPosition_{0};
  bool moving_ = false;
};
