/*
 * Turns controls into a pose that moves smoothly towards its target. Begin gives a movement its
 * shortest time, Step works out which movements are active and moves the pose, and Acceleration
 * turns the pose into a sensor reading.
 */
#include "engine/window/phone/PhoneMotion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTiltDegrees = 40;
constexpr float kTiltSpeed = 240, kFlipSpeed = 600;  // Degrees a second.
// Well over the 3.5 g that counts as a shake, in every frame however slow the frames are.
constexpr float kJolt = 4;
constexpr float kSecondsPerJolt = 0.07f;

constexpr std::pair<Control, float> kShortestSeconds[] = {
    {Control::Shake, 0.5f},        {Control::TiltLeft, 0.25f}, {Control::TiltRight, 0.25f},
    {Control::TiltForward, 0.25f}, {Control::TiltBack, 0.25f}, {Control::Flip, 1.2f}};

float Approach(float from, float to, float step) {
  return std::clamp(to, from - step, from + step);
}

}  // namespace

Vec3 PhonePose::Acceleration() const {
  const Vec2 down = Rotated({0, -1}, roll) * std::cos(glm::radians(pitch));
  return {down.x + jolt, down.y, -std::sin(glm::radians(pitch))};
}

void PhoneMotion::Begin(Control control) {
  for (const auto& [movement, seconds] : kShortestSeconds) {
    // Only movements in the table get an entry, and Step looks at no others, even if held.
    if (movement == control) secondsLeft_[control] = seconds;
  }
}

void PhoneMotion::Step(float seconds, const ControlSet& held) {
  for (auto& [control, left] : secondsLeft_) {
    // Set before the time is taken off, so that even a frame longer than the whole movement
    // carries it out once.
    active_.Set(control, left > 0 || held.Has(control));
    left -= seconds;
  }
  const auto tilt = [this](Control positive, Control negative) {
    return kTiltDegrees * (active_.Has(positive) - active_.Has(negative));
  };
  const bool flipped = active_.Has(Control::Flip);
  // Beyond a tilt's reach, the phone is still coming back from a flip.
  const float rollSpeed = flipped || pose_.roll > kTiltDegrees ? kFlipSpeed : kTiltSpeed;
  const float roll = tilt(Control::TiltRight, Control::TiltLeft) + (flipped ? 180 : 0);
  pose_.roll = Approach(pose_.roll, roll, rollSpeed * seconds);
  pose_.pitch =
      Approach(pose_.pitch, tilt(Control::TiltForward, Control::TiltBack), kTiltSpeed * seconds);

  shakeSeconds_ = std::fmod(shakeSeconds_ + seconds, 2 * kSecondsPerJolt);
  const float jolt = shakeSeconds_ < kSecondsPerJolt ? kJolt : -kJolt;
  pose_.jolt = active_.Has(Control::Shake) ? jolt : 0;
}
