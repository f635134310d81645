#include "engine/physics/Rigidbody2D.h"

// Draws a runner back to where it started, so that jumping forward never takes it off the card.
class Treadmill : public Component {
  static constexpr float kPull = 2;      // Speed for each unit of distance.
  static constexpr float kGrip = 0.15f;  // The share of that speed taken on in one physics step.

  Ref<Rigidbody2D> runner;
  float homeX_ = 0;

  void Start() override { homeX_ = runner->Position().x; }

  void FixedUpdate() override {
    const float homeward = (homeX_ - runner->Position().x) * kPull;
    runner->velocity.x = glm::mix(runner->velocity.x, homeward, kGrip);
  }

  SCENE_FIELDS(runner);
};
REGISTER_COMPONENT(Treadmill);
