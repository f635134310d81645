#pragma once

#include "engine/scene/Node.h"

// Moves its node by the laws of physics, in world units and seconds. A script may still move or
// turn the node: the body is put there, and keeps its velocity. It comes to rest when disabled.
class Rigidbody2D : public Component {
 public:
  // Pushes for the length of the next physics step.
  void AddForce(Vec2 force) { force_ += force; }

  void OnEnable() override;
  void OnDisable() override;

  bool isKinematic = false;  // True: only its velocity moves it, and nothing stops it.
  float gravityScale = 1;
  float mass = 1;
  bool freezeRotation = false;
  Vec2 velocity{0};
  float angularVelocity = 0;  // Degrees a second.
  // How fast the air slows it: each second, a share of about `damping` of its speed is lost, so a
  // steady push brings it to a top speed of push / (mass * damping) rather than ever faster.
  float damping = 0;

  SCENE_FIELDS(isKinematic, gravityScale, mass, freezeRotation, velocity, angularVelocity, damping);

 private:
  friend class SimulatedBody;

  Vec2 force_{0};
};
