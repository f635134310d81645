#pragma once

#include <map>

#include "engine/math/Vec.h"
#include "engine/window/phone/Control.h"

// How the phone is held. All zero is upright and still.
struct PhonePose {
  float roll = 0;   // Degrees clockwise.
  float pitch = 0;  // Degrees by which the top leans away from the player.
  float jolt = 0;   // To the right, in units of gravity.

  // What the accelerometer reads (see Input::Acceleration).
  Vec3 Acceleration() const;
  bool operator==(const PhonePose&) const = default;
};

// Shakes, tilts and turns the phone. A movement lasts while its control is held, and the briefest
// press still carries it out in full. The phone always comes back upright by itself, so that a
// level never starts already solved.
class PhoneMotion {
 public:
  // Controls that do not move the phone are ignored.
  void Begin(Control control);
  void Step(float seconds, const ControlSet& held);

  const PhonePose& Pose() const { return pose_; }
  // The movements that the last step carried out.
  const ControlSet& Active() const { return active_; }

 private:
  std::map<Control, float> secondsLeft_;
  ControlSet active_;
  PhonePose pose_;
  float shakeSeconds_ = 0;
};
