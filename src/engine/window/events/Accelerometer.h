#pragma once

#include <SDL.h>

#include <optional>

#include "engine/base/Owned.h"
#include "engine/math/Vec.h"

// The computer's own accelerometer, if it has one.
class Accelerometer {
 public:
  Accelerometer();

  // As Input::Acceleration has it; nothing without a sensor.
  std::optional<Vec3> Read() const;

 private:
  Owned<SDL_Sensor, SDL_SensorClose> sensor_;
};
