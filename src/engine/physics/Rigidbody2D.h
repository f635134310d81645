#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

// Moves its node by the laws of physics, in world units and seconds. A script may still move or
// turn the node: the body is put there, and keeps its velocity. It comes to rest when disabled.
class Rigidbody2D : public Component {
 public:
  // Pushes for the length of the next physics step.
  void AddForce(Vec2 force) { force_ += force; }
  // Goes to `position` in that many seconds, slowing as it arrives, and then runs `then`. The move
  // is made by velocity in the physics steps, so what stands on a kinematic body rides along, as
  // on a lift; a node moved instead is put in place under its rider. Afterwards the body keeps its
  // own velocity again. A new glide takes over from the last.
  void GlideTo(Vec2 position, float seconds, std::function<void()> then = {});
  bool IsGliding() const { return glide_.has_value(); }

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

  struct Glide {
    Vec2 to;
    float seconds;
    std::function<void()> then;
    std::optional<Vec2> from;  // Where the first step found the body.
    float elapsed = 0;
  };

  Vec2 force_{0};
  std::optional<Glide> glide_;
};
