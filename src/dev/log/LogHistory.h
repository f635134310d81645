#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Debug.h"

struct LogLine {
  int number = 0;  // From 1, in the order of writing.
  LogLevel level = LogLevel::Info;
  double seconds = 0;  // Real time since the start.
  std::string text;    // Without colour tags.
};

// The latest lines that any thread has logged since it was made.
class LogHistory {
 public:
  static constexpr size_t kMostLines = 1000;

  LogHistory();

  // The oldest first.
  std::vector<LogLine> Lines(size_t latest = kMostLines) const;
  void Clear();

 private:
  void Add(LogLevel level, const std::string& text);

  mutable std::mutex mutex_;
  std::deque<LogLine> lines_;
  int written_ = 0;
  Debug::Listener listener_;  // Last, so that it stops first.
};
