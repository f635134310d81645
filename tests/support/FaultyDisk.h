#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/storage/FileCalls.h"
#include "engine/storage/TempFolder.h"

// Stands between Files and the system while it lives. Calls are numbered from 1 in the order in
// which they are made, on any thread: those of one kind for FailCall, all four kinds for CutPower.
class FaultyDisk {
 public:
  enum class Kind { Open, Write, Fsync, Rename };
  static constexpr Kind kEveryKind[] = {Kind::Open, Kind::Write, Kind::Fsync, Kind::Rename};

  FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  ~FaultyDisk();

  // Call `number` of `kind` fails, as on a full or failing disk; the others go through.
  void FailCall(Kind kind, int number);
  // Just before call `number` the power fails: what was not synced is undone, and the process
  // ends with status 0. For a child process, made by fork after this object.
  void CutPower(int number);
  // The power fails now, and the process ends with `status`.
  [[noreturn]] void CutPowerNow(int status);
  // Whether FailCall's call has been reached.
  bool IsReached();
  // From now on every call goes through.
  void Mend();

 private:
  enum class Mode { PassOn, Fail, Cut };

  void Arm(Mode mode, int number, Kind kind = Kind::Open);
  [[noreturn]] void Undo(int status);

  // A change that the disk holds only once the file or folder `durableBy` has been synced.
  struct Unsynced {
    ino_t durableBy;
    std::function<void()> undo;
    std::string renamedFrom = {};  // Only for a rename.
    std::string renamedTo = {};
  };

  static const FileCalls kLayer;
  static int Open(const char* path, int flags, mode_t mode);
  static ssize_t Write(int fd, const void* data, size_t size);
  static int Fsync(int fd);
  static int Rename(const char* from, const char* to);

  // Counts the call. True when it is to fail; ends the process if it meets the power cut.
  bool Fails(Kind kind);
  void NoteOpen(const std::string& path, bool existed, const std::string& before, int fd);
  void NoteSync(int fd);
  void NoteRename(const std::string& from, const std::string& to, const std::string& kept);
  std::string KeepAside(const std::string& path);

  std::mutex mutex_;
  Mode mode_ = Mode::PassOn;
  Kind failing_ = Kind::Open;
  int target_ = 0;
  int counts_[4] = {};
  int calls_ = 0;
  bool isReached_ = false;
  std::vector<Unsynced> unsynced_;
  std::vector<std::shared_ptr<std::string>> places_;  // Where each written file is now.
  TempFolder kept_;  // The files that renames replaced, for putting them back.
  int keptCount_ = 0;
};
