#pragma once

#include <optional>
#include <string>

#include "engine/storage/TempFolder.h"

// A program running beside this one, with its two output streams gathered into one. Every wait
// gives up after a time that is long even for a busy machine.
class Process {
 public:
  // `command` is one command of the shell.
  explicit Process(const std::string& command);
  ~Process() { Terminate(); }

  int Id() const { return pid_; }
  std::string Output() const;
  // Waits for `text` to appear after whatever was last waited for.
  [[nodiscard]] bool WaitFor(const std::string& text);
  // The exit code, or -1 if a signal ended it.
  int Wait();
  // Sends SIGTERM first.
  int Terminate();

 private:
  bool HasEnded();

  TempFolder folder_;
  int pid_ = 0;
  size_t consumed_ = 0;
  std::optional<int> exitCode_;
};
