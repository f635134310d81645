/*
 * Plane geometry on vectors and on angles in degrees, with guards for zero lengths and for turns
 * that cross 0.
 */
#include "engine/math/Vec.h"

#include <cmath>

Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

Vec2 Rotated(Vec2 v, float degrees) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;  // A tiny negative angle rounds up to a full turn.
}

float DeltaAngle(float from, float to) {
  // Wrapping first settles the full turns: from 350 to 10 is -340, which wraps to 20, and from 10
  // to 350 is 340, which becomes -20.
  const float turn = WrapAngle(to - from);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The zero test keeps a negative `maxDistance` from dividing by zero when both points coincide.
  return distance <= maxDistance || distance == 0 ? to
                                                  : from + (to - from) * (maxDistance / distance);
}
