#pragma once

#include <cstdio>

#include "engine/base/Debug.h"

// Copies the log's lines of `least` and graver to the standard error stream for as long as it
// lives.
class LogPrinter {
 public:
  explicit LogPrinter(LogLevel least)
      : listener_([least](LogLevel level, const std::string& line) {
          if (level < least) return;
          constexpr const char* kLabels[] = {"info", "warning", "error"};
          std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], line.c_str());
        }) {}

 private:
  Debug::Listener listener_;
};
