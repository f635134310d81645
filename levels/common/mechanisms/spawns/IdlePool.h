#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/templates/Template.h"

// Copies of a scene, or of a hidden node of the level's own scene, each used again once it has been
// hidden. A copy that is never hidden stays in use, so each take of such things is a new copy:
//   IdlePool poolMeteorite;  poolMeteorite.Take(meteoriteTemplate, parentMeteorites);
//   IdlePool pooledObjects;  pooledObjects.Take(&*car, node())->Get<Level_N_Car>();
class IdlePool {
 public:
  // The first hidden copy, or else a new one under `parent`.
  Node* Take(const Template& scene, Node* parent) {
    if (Node* idle = Idle()) return idle;
    return copies_.emplace_back(scene.Instantiate(parent));
  }
  // The same, with copies of `original` as its scene has it (hidden, if it starts hidden).
  Node* Take(const SceneObject* original, Node* parent) {
    if (Node* idle = Idle()) return idle;
    return copies_.emplace_back(Instantiate(original, parent));
  }

  // Every copy made so far, in the order in which they were made.
  const std::vector<Ref<Node>>& Copies() const { return copies_; }

 private:
  Node* Idle() const {
    for (const auto& copy : copies_) {
      if (copy && !copy->ActiveSelf()) return copy;
    }
    return nullptr;
  }

  std::vector<Ref<Node>> copies_;
};

// A clock for things sent at a steady beat, such as a hen's eggs or the cars of a street: it comes
// due each time `interval` seconds have gathered, and then counts from 0 again.
//   if (clock.Due(Time::Delta())) Send(pool.Take(...));
class SpawnClock {
 public:
  explicit SpawnClock(float interval) : interval_(interval) {}

  void Restart() { elapsed_ = 0; }
  // Adds the frame's seconds, and tells whether the next one is due.
  bool Due(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ < interval_) return false;
    elapsed_ = 0;
    return true;
  }

 private:
  float interval_;
  float elapsed_ = 0;
};
