#pragma once

#include <cstdint>

#include "engine/physics/Collider2D.h"

struct RaycastHit2D {
  explicit operator bool() const { return collider; }

  Collider2D* collider = nullptr;
  Vec2 point{0};
  float distance = 0;
};

// In world units. The searches see colliders, triggers too, where their nodes are right now.
// A layer mask has bit N set to take in the nodes of layer N.
namespace Physics2D {

inline constexpr uint32_t kAllLayers = ~0u;

// The nearest collider on the way. One that holds `origin` is hit at distance 0.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = kAllLayers);
// A collider that overlaps the circle, or null.
Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = kAllLayers);

// The engine's: advances by Time::kFixedDelta, then reports the contacts that have begun, and the
// trigger contacts that have ended.
void Step();
// The engine's: shows the bodies that share of the way through their last step.
void Interpolate(float share);

}  // namespace Physics2D
