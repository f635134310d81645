#pragma once

#include <string_view>

#include "engine/physics/Physics2D.h"

// Whether the first collider on the way between two points of the world is on the node `target`.
inline bool SwipeHits(Vec2 from, Vec2 to, std::string_view target) {
  const RaycastHit2D hit = Physics2D::Raycast(from, to - from, glm::distance(from, to));
  return hit && hit.collider->Name() == target;
}
