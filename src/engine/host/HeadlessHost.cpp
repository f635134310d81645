/*
 * Counts the calendar from startUnixSeconds by engine time, rounded to milliseconds.
 */
#include "engine/host/HeadlessHost.h"

#include <cmath>

#include "engine/base/Time.h"

int64_t HeadlessHost::UnixMilliseconds() const {
  return startUnixSeconds * 1000 + std::llround(Time::RealtimeSinceStartup() * 1000);
}
