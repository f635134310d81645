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
// Write hands the contents to a thread of the file's own, which replaces the file with them at
// once, then flushes it to the disk, and only after that renews the backup beside it, so one of
// the two is always whole. A checksum in the first line tells which. Replacing a file costs a
// frame up to a few milliseconds on a busy disk, which is why the caller does not wait for it:
// the program may die in that moment and leave the contents before. One thread uses a SafeFile.
class SafeFile {
 public:
  explicit SafeFile(std::string path);
  ~SafeFile();

  // Tells contents that pass the checksum but cannot be used, such as text nested too deeply.
  using Check = std::function<bool(const std::string& contents)>;

  // The last good contents, if there are any. Damage is logged and mended from the good copy;
  // with no good copy left the loss is reported (Files::ReportLoss).
  std::optional<std::string> Read(const Check& isUsable = nullptr);
  void Write(const std::string& contents);
  // Whether the newest contents written so far could not be. The first failure is logged.
  bool HasFailed();
  // Returns when all that was written is on the disk.
  void WaitForDisk();

 private:
  void Hand(std::optional<std::string> SafeFile::*slot, std::string sealed);
  void KeepWriting(std::stop_token stop);
  // Does the next of the waiting jobs, with the lock held only around taking it.
  void DoNext(std::unique_lock<std::mutex>& lock);
  bool Replace(const std::string& sealed);
  void BackUp(const std::string& sealed);
  void Report(const std::system_error& error);

  const std::string path_;
  const std::string backupPath_;
  std::once_flag reported_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  // Only the newest contents are worth writing, and then worth backing up.
  std::optional<std::string> unwritten_, unbackedUp_;
  bool isBusy_ = false;
  bool hasFailed_ = false;
  std::jthread thread_;
};
