#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

// A file that outlives crashes, power cuts and damage, and is saved without waiting for the disk.
//
// Write replaces the file at once, so the new contents survive the death of the program. A thread
// then flushes it to the disk, and only after that renews the backup beside it, so one of the two
// is always whole. A checksum in the first line tells which. One thread uses a SafeFile.
class SafeFile {
 public:
  explicit SafeFile(std::string path);
  ~SafeFile();

  // Tells contents that pass the checksum but cannot be used, such as text nested too deeply.
  using Check = std::function<bool(const std::string& contents)>;

  // The last good contents, if there are any. Damage is logged and mended from the good copy;
  // with no good copy left the loss is reported (Files::ReportLoss).
  std::optional<std::string> Read(const Check& isUsable = nullptr);
  // False when nothing could be written. The first failure is logged.
  bool Write(const std::string& contents);
  // Returns when all that was written is on the disk.
  void WaitForDisk();

 private:
  void BackUpLater(std::string sealed);
  void KeepBackingUp(std::stop_token stop);
  void BackUp(const std::string& sealed);
  void Report(const std::system_error& error);

  const std::string path_;
  const std::string backupPath_;
  std::once_flag reported_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::optional<std::string> waiting_;  // Only the newest contents are worth backing up.
  bool isBackingUp_ = false;
  std::jthread thread_;
};
