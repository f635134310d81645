#pragma once

#include "engine/scene/Node.h"
#include "engine/templates/Template.h"

// Copies of a scene, each used again once it has been hidden.
class IdlePool {
 public:
  // The first hidden copy, or else a new one under `parent`.
  Node* Take(const Template& scene, Node* parent) {
    for (const auto& copy : copies_) {
      if (!copy->ActiveSelf()) return copy;
    }
    return copies_.emplace_back(scene.Instantiate(parent));
  }

 private:
  std::vector<Ref<Node>> copies_;
};
