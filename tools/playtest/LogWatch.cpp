/*
 * Passes the log on to a printer and keeps the first error until Check throws it. A lock guards
 * that error, as lines may be logged while Check runs.
 */
#include "tools/playtest/LogWatch.h"

#include <stdexcept>
#include <utility>

LogWatch::LogWatch(bool showInfo)
    : printer_(showInfo ? LogLevel::Info : LogLevel::Warning),
      listener_([this](LogLevel level, const std::string& line) {
        const std::lock_guard lock(mutex_);
        if (level == LogLevel::Error && !firstError_) firstError_ = line;
      }) {}

void LogWatch::Check() {
  const std::lock_guard lock(mutex_);
  // Emptied before the throw, so one error fails one check only.
  if (const auto error = std::exchange(firstError_, std::nullopt)) {
    throw std::runtime_error("the game logged an error: " + *error);
  }
}
