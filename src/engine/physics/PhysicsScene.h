#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>

class Collider2D;
class Simulation;

// Colliders are numbered as they are enabled, which gives contacts their order. One that is enabled
// again has a new number, and so meets anew whatever it overlaps.
using ColliderId = uint64_t;
using Colliders = std::map<ColliderId, Collider2D*>;
// Pairs that touch, the lower number first.
using Contacts = std::set<std::pair<ColliderId, ColliderId>>;

// What the physics components of a run share.
struct PhysicsScene {
  static PhysicsScene& Current();
  PhysicsScene();
  ~PhysicsScene();

  Colliders colliders;
  ColliderId nextId = 0;
  Contacts contacts;                       // After the last step.
  std::unique_ptr<Simulation> simulation;  // Only while there are bodies.
};
