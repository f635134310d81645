#include "engine/window/events/Accelerometer.h"

Accelerometer::Accelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(i));
  }
}

std::optional<Vec3> Accelerometer::Read() const {
  float reading[3];
  if (!sensor_ || SDL_SensorGetData(sensor_.get(), reading, 3) != 0) return std::nullopt;
  // SDL gives the push that holds the device up, in m/s², rather than the pull of gravity.
  return Vec3(reading[0], reading[1], reading[2]) / -SDL_STANDARD_GRAVITY;
}
