/*
 * Each call reads the accelerometer afresh; nothing is kept between calls.
 */
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

#include "engine/input/Input.h"

bool IsShaken(float threshold) {
  return glm::dot(Input::Acceleration(), Input::Acceleration()) >= threshold;
}

Vec3 Tilt() {
  const Vec3 acceleration = Input::Acceleration();
  // Shorter vectors pass unscaled, so zero is never normalized.
  return glm::length(acceleration) > 1 ? glm::normalize(acceleration) : acceleration;
}

bool IsUpsideDown() { return Tilt().y >= 0.9f; }
