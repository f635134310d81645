#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/base/LogPrinter.h"

// Shows the game's log on the standard error stream, and remembers that it held an error.
class LogWatch {
 public:
  explicit LogWatch(bool showInfo);

  // Throws if an error has been logged since the last call.
  void Check();

 private:
  std::mutex mutex_;
  std::optional<std::string> firstError_;
  LogPrinter printer_;
  Debug::Listener listener_;
};
