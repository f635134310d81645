/*
 * Enters a body into the run's shared simulation while it is enabled; the first one in creates the
 * simulation and the last one out destroys it.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Simulation.h"

void Rigidbody2D::OnEnable() {
  auto& simulation = PhysicsScene::Current().simulation;
  if (!simulation) simulation = std::make_unique<Simulation>();
  simulation->Add(this);
}

void Rigidbody2D::OnDisable() {
  velocity = force_ = Vec2(0);
  // An unfinished glide is dropped, and its `then` never runs.
  glide_.reset();
  angularVelocity = 0;
  auto& simulation = PhysicsScene::Current().simulation;
  simulation->Remove(this);
  if (simulation->IsEmpty()) simulation.reset();
}

void Rigidbody2D::GlideTo(Vec2 position, float seconds, std::function<void()> then) {
  glide_ = Glide{.to = position, .seconds = seconds, .then = std::move(then)};
}

REGISTER_COMPONENT(Rigidbody2D);
