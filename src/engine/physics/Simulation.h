#pragma once

#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/SimulatedBody.h"

class b2Fixture;

// The Box2D world, which holds the bodies and the solid colliders. Triggers stay out of it, since
// it would not report those that have no dynamic body.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Add(Rigidbody2D* body);
  void Remove(const Rigidbody2D* body);
  bool IsEmpty() const { return bodies_.empty(); }

  // Advances by Time::kFixedDelta, and gives the solids that touch.
  Contacts Step(const Colliders& colliders);
  void Interpolate(float share);

 private:
  struct Solid {
    b2Fixture* fixture;
    Outline outline;  // As seen from its body.
  };

  const SimulatedBody* BodyOf(const Collider2D& collider) const;
  void UpdateSolids(const Colliders& colliders);
  void UpdateSolid(ColliderId id, const Collider2D& collider);
  void RemoveSolid(ColliderId id);

  std::unique_ptr<b2World> world_;
  b2Body* walls_;  // Carries the solids that have no body.
  std::vector<SimulatedBody> bodies_;
  std::map<ColliderId, Solid> solids_;
};
