/*
 * Puts itself between file code and the system calls, to fail a chosen call or to imitate a power
 * cut. Each layer function locks, asks Fails whether this call is the chosen one, and then makes
 * the real call. In Cut mode the changes are also recorded with a way to undo them, and a sync
 * strikes off those it makes durable. When the power goes, Undo reverts what remains and ends the
 * process.
 */
#include "tests/support/FaultyDisk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ranges>

namespace {

namespace fs = std::filesystem;

// The layer is made of plain functions, which reach the object through this pointer; hence one
// FaultyDisk at a time.
FaultyDisk* current = nullptr;

ino_t InodeOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

ino_t FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return InodeOf(folder.empty() ? "." : folder.string());
}

std::string ReadAll(const std::string& path) {
  std::string contents;
  // O_NONBLOCK keeps the open from hanging on a pipe that has no writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  char buffer[16384];
  for (ssize_t count; fd >= 0 && (count = read(fd, buffer, sizeof buffer)) > 0;) {
    contents.append(buffer, count);
  }
  if (fd >= 0) close(fd);
  return contents;
}

void WriteAll(const std::string& path, const std::string& contents) {
  // Without O_CREAT, so a file that no longer exists is not brought back.
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) return;
  if (write(fd, contents.data(), contents.size()) < 0) perror(path.c_str());
  close(fd);
}

}  // namespace

const FileCalls FaultyDisk::kLayer{Open, Write, Fsync, Rename};

FaultyDisk::FaultyDisk() {
  current = this;
  UseFileCalls(&kLayer);
}

FaultyDisk::~FaultyDisk() {
  UseFileCalls(nullptr);
  current = nullptr;
}

void FaultyDisk::FailCall(Kind kind, int number) { Arm(Mode::Fail, number, kind); }

void FaultyDisk::CutPower(int number) { Arm(Mode::Cut, number); }

void FaultyDisk::CutPowerNow(int status) {
  mutex_.lock();  // For good: no other thread is to change the disk from here on.
  Undo(status);
}

void FaultyDisk::Undo(int status) {
  // Newest first, since a later change may build on an earlier one: a file goes back to its old
  // name before its old contents are written there.
  for (const Unsynced& change : unsynced_ | std::views::reverse) change.undo();
  // Skips destructors and exit handlers, which could still touch the disk.
  _exit(status);
}

void FaultyDisk::Mend() { Arm(Mode::PassOn, 0); }

void FaultyDisk::Arm(Mode mode, int number, Kind kind) {
  const std::lock_guard lock(mutex_);
  mode_ = mode;
  failing_ = kind;
  target_ = number;
  // Counting starts afresh, so after FailCall(Kind::Write, 2) the second write from now fails,
  // however many opens come between.
  std::ranges::fill(counts_, 0);
  calls_ = 0;
  isReached_ = false;
  unsynced_.clear();
  places_.clear();
}

bool FaultyDisk::IsReached() {
  const std::lock_guard lock(mutex_);
  return isReached_;
}

bool FaultyDisk::Fails(Kind kind) {
  const int ofKind = ++counts_[static_cast<int>(kind)];
  ++calls_;
  // This comes before the real call, so the numbered call itself never happens. The caller already
  // holds the mutex.
  if (mode_ == Mode::Cut && calls_ == target_) Undo(0);
  const bool fails = mode_ == Mode::Fail && kind == failing_ && ofKind == target_;
  isReached_ |= fails;
  return fails;
}

int FaultyDisk::Open(const char* path, int flags, mode_t mode) {
  const std::lock_guard lock(current->mutex_);
  if (current->Fails(Kind::Open)) return errno = EIO, -1;
  const bool writes = (flags & O_ACCMODE) != O_RDONLY;
  const bool existed = access(path, F_OK) == 0;
  // Read before the open, because O_TRUNC in the flags would empty the file.
  const std::string before = writes && existed ? ReadAll(path) : "";
  const int fd = open(path, flags, mode);
  if (fd >= 0 && writes) current->NoteOpen(path, existed, before, fd);
  return fd;
}

ssize_t FaultyDisk::Write(int fd, const void* data, size_t size) {
  const std::lock_guard lock(current->mutex_);
  if (current->Fails(Kind::Write)) return errno = ENOSPC, -1;
  return write(fd, data, size);
}

int FaultyDisk::Fsync(int fd) {
  const std::lock_guard lock(current->mutex_);
  if (current->Fails(Kind::Fsync)) return errno = EIO, -1;
  const int result = fsync(fd);
  if (result == 0) current->NoteSync(fd);
  return result;
}

int FaultyDisk::Rename(const char* from, const char* to) {
  const std::lock_guard lock(current->mutex_);
  if (current->Fails(Kind::Rename)) return errno = EIO, -1;
  // The file at the target has to get its second name before the rename removes this one.
  const std::string kept = current->KeepAside(to);
  const int result = rename(from, to);
  if (result == 0) {
    current->NoteRename(from, to, kept);
  } else if (!kept.empty()) {
    unlink(kept.c_str());
  }
  return result;
}

// A new name is lost with its folder's list of names, and new contents with the file's data. The
// file may be renamed in between, so its record follows it.
void FaultyDisk::NoteOpen(const std::string& path, bool existed, const std::string& before,
                          int fd) {
  if (mode_ != Mode::Cut) return;
  // Recorded before the contents, so that in reverse order the contents are restored first and the
  // new name is removed last.
  if (!existed) unsynced_.push_back({FolderOf(path), [=] { unlink(path.c_str()); }});
  struct stat status {};
  fstat(fd, &status);
  // Shared with the undo below, so that a later rename can redirect it.
  const auto place = std::make_shared<std::string>(path);
  places_.push_back(place);
  unsynced_.push_back({status.st_ino, [=] { WriteAll(*place, before); }});
}

// A rename that holds also settles the earlier renames that brought the file, or what the folder
// holds, to where it was moved from.
void FaultyDisk::NoteSync(int fd) {
  struct stat status {};
  if (mode_ != Mode::Cut || fstat(fd, &status) != 0) return;
  std::vector<std::string> settled;
  const auto settle = [&](const Unsynced& change, bool isSettled) {
    if (isSettled && !change.renamedFrom.empty()) settled.push_back(change.renamedFrom);
    return isSettled;
  };
  // First the changes that wait for this very file or folder, then the chain of renames behind
  // them. After a to b and b to c, syncing the folder of c settles the second rename; its source b
  // then settles the first.
  std::erase_if(unsynced_, [&](const Unsynced& change) {
    return settle(change, change.durableBy == status.st_ino);
  });
  while (!settled.empty()) {
    const std::string from = std::move(settled.back());
    settled.pop_back();
    std::erase_if(unsynced_, [&](const Unsynced& change) {
      const std::string& to = change.renamedTo;
      return settle(change, !to.empty() && (to == from || to.starts_with(from + "/")));
    });
  }
}

void FaultyDisk::NoteRename(const std::string& from, const std::string& to,
                            const std::string& kept) {
  if (mode_ != Mode::Cut) return;
  std::vector<std::shared_ptr<std::string>> moved;  // The file itself, or those in the folder.
  for (const auto& place : places_) {
    // The slash keeps "data2" from counting as inside "data".
    if (*place == from || place->starts_with(from + "/")) {
      // Only the leading part changes: with "tmp" renamed to "data", "tmp/a" becomes "data/a".
      place->replace(0, from.size(), to);
      moved.push_back(place);
    }
  }
  // Moves the file back, then returns the replaced one to its name. The places go back too, so
  // that older undo steps find their files.
  const auto undo = [=] {
    rename(to.c_str(), from.c_str());
    if (!kept.empty()) rename(kept.c_str(), to.c_str());
    for (const auto& place : moved) place->replace(0, to.size(), from);
  };
  unsynced_.push_back({FolderOf(to), undo, from, to});
}

// A second name for the file that a rename is about to replace. Folders are not kept.
std::string FaultyDisk::KeepAside(const std::string& path) {
  if (mode_ != Mode::Cut) return "";
  const std::string kept = kept_.Path() + "/" + std::to_string(++keptCount_);
  unlink(kept.c_str());  // Left by an earlier child.
  // An empty result means that there is nothing to put back, as when no file had that name.
  return link(path.c_str(), kept.c_str()) == 0 ? kept : "";
}
