#pragma once

#include "engine/physics/Outline.h"
#include "engine/physics/Rigidbody2D.h"

class b2Body;
class b2World;

// Keeps a Rigidbody2D, its node and its Box2D body in step with one another.
class SimulatedBody {
 public:
  SimulatedBody(b2World& world, Rigidbody2D* component);

  const Rigidbody2D* Component() const { return component_; }
  b2Body* Body() const { return body_; }
  // A world outline, as seen from the body.
  Outline Relative(Outline outline) const;

  void BeforeStep();
  void AfterStep();
  // Puts the node that share of the way through the last step.
  void Show(float share);

 private:
  void FollowScripts();
  void StepGlide();
  void ApplyMass();
  void ApplyDamping();

  Rigidbody2D* component_;
  b2Body* body_;
  Vec2 shownPosition_;
  float shownAngle_;
  Vec2 lastMove_{0};
  float lastTurn_ = 0;
};
