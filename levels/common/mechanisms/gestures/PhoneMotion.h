#pragma once

#include "engine/math/Vec.h"

// What the accelerometer says in this frame.

// The squared acceleration, in units of gravity, of a firm shake: about 3.2 times gravity.
inline constexpr float kShake = 10;

// `threshold` is the squared acceleration, in units of gravity, that counts as a shake.
bool IsShaken(float threshold);
// The acceleration, cut to a length of 1 at most. x is the tilt to the right.
Vec3 Tilt();
bool IsUpsideDown();
