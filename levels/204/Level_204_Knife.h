#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/204/Level_204.h"

// A knife that waits, flies straight up when thrown, and sticks in what is tagged "Wood". Meeting
// anything solid on the way, such as a knife already stuck, knocks it away: a wrong throw.
class Level_204_Knife : public Component {
 public:
  void Ready(Level_204* level);
  void Throw() { isMoveKinfe = true; }
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnCollisionEnter2D(Collider2D* other) override;

  bool isMoveKinfe = false;

 private:
  void Stop();

  OptionalRef<Level_204> controller;
  Ref<Rigidbody2D> rb;
  float speed = 12;    // World units a second.
  float depth = 0.2f;  // How far the blade goes into the wood, in world units.
  Event<> onStick, onKnocked;
  bool isStuck_ = false;

  SCENE_FIELDS(rb, speed, depth, onStick, onKnocked);
};
