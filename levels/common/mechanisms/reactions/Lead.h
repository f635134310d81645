#pragma once

#include "engine/math/Vec.h"
#include "engine/widgets/Camera.h"

// How far a thing on a short lead comes after a finger that has moved `pull` from where it came
// down: less than `lead` however far the finger goes, and less the further, so that it is seen to
// stay behind.
inline Vec2 OnLead(Vec2 pull, float lead) {
  const float length = glm::length(pull);
  if (length <= 0) return Vec2{0};
  return pull / length * (lead * length / (length + lead));
}

// A finger's screen point in the world, where a lead is measured.
inline Vec2 FingerInWorld(Vec2 screen) { return Camera::Main()->ScreenToWorldPoint(screen); }
