#pragma once

#include "core/time/TimeManager.h"

// Whole seconds. It reads the clock after its argument has, so that a stored time's default of
// "a day ago" counts as a full day.
inline int64_t SecondsSince(const DateTime& time) {
  return TimeManager::CaculateTime(time, DateTime::Now());
}
