#pragma once

#include <cstdio>
#include <filesystem>

#include "engine/base/Debug.h"
#include "engine/base/Owned.h"

// Writes the whole log to a file, as a phone's engine keeps it, for as long as it lives. The file
// starts afresh with each run, and each line is flushed as it comes, so that a crash leaves it
// whole. A file that cannot be opened is warned of once, and the game plays on.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& path);

 private:
  void Append(LogLevel level, const std::string& line);

  Owned<std::FILE, std::fclose> file_;
  Debug::Listener listener_;
};
