#pragma once

#include <cstdio>

#include "engine/base/Debug.h"

// Copies the log to the standard error stream for as long as it lives.
class LogPrinter {
 public:
  explicit LogPrinter(bool showInfo)
      : listener_([showInfo](LogLevel level, const std::string& line) {
          if (level == LogLevel::Info && !showInfo) return;
          constexpr const char* kLabels[] = {"info", "warning", "error"};
          std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], line.c_str());
        }) {}

 private:
  Debug::Listener listener_;
};
