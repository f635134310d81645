#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Simulation.h"

void Rigidbody2D::OnEnable() {
  auto& simulation = PhysicsScene::Current().simulation;
  if (!simulation) simulation = std::make_unique<Simulation>();
  simulation->Add(this);
}

void Rigidbody2D::OnDisable() {
  velocity = force_ = Vec2(0);
  angularVelocity = 0;
  auto& simulation = PhysicsScene::Current().simulation;
  simulation->Remove(this);
  if (simulation->IsEmpty()) simulation.reset();
}

REGISTER_COMPONENT(Rigidbody2D);
