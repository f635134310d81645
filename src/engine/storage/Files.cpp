/*
 * Reads whole files and replaces them by writing a neighbour and renaming it over the old one.
 * Opening for both, writing, flushing and the renames of saved files go through CurrentFileCalls,
 * so a layer put there sees them. Failures to replace are thrown, while a failed read gives
 * nothing. What has already been reported is kept in RunState, as atomics.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/storage/FileCalls.h"

namespace Files {
namespace {

// Owns one open file and closes it on leaving scope; a copy would close it twice. A failed open
// leaves a negative number, which callers test for. O_CLOEXEC keeps the file from passing to
// programs that the process starts.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : fd_(CurrentFileCalls().open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  operator int() const { return fd_; }

 private:
  int fd_;
};

bool Write(const std::string& path, std::string_view contents, bool durably) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file < 0) return false;
  while (!contents.empty()) {
    // One call may take only a part: if 4096 of 10000 bytes go, the loop continues with the other
    // 5904. An interrupted call is simply repeated.
    const ssize_t written = CurrentFileCalls().write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return !durably || CurrentFileCalls().fsync(file) == 0;
}

// The new file lies in the same folder because a rename replaces a file in one step only within a
// file system. Failing to make the folder throws too, as a filesystem_error, which is a
// std::system_error.
void WriteBesideAndRename(const std::string& path, std::string_view contents, bool durably) {
  const auto folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);
  const std::string beside = path + ".new";
  if (!Write(beside, contents, durably) ||
      CurrentFileCalls().rename(beside.c_str(), path.c_str()) != 0) {
    // Copied first, since unlink may overwrite errno.
    const int error = errno;
    unlink(beside.c_str());
    throw std::system_error(error, std::generic_category(), path);
  }
  if (durably) Sync(folder);  // Makes the rename itself durable.
}

bool IsFullOrReadOnly(const std::error_code& code) {
  for (const int lasting : {ENOSPC, EDQUOT, EROFS, EACCES, EPERM}) {
    if (code.value() == lasting) return true;
  }
  return false;
}

struct Complaint {
  std::atomic<bool> made = false;
};

// Built like Complaint but a type of its own, because RunState tells its objects apart by type.
struct Loss {
  std::atomic<bool> found = false;
};

// Asks about the open descriptor, not the path, so the answer holds for what is read even if the
// name is given to another file meanwhile.
bool IsRegularFile(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// lstat does not follow links, so a link to an empty file does not count as empty.
bool IsEmptyFile(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (file < 0 || !IsRegularFile(file)) return std::nullopt;
  std::string contents;
  char buffer[16384];
  // Zero is the end of the file. An interrupted read is repeated; another error discards what was
  // read, so a caller does not get a part.
  while (const ssize_t count = read(file, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(buffer, count);
  }
  return contents;
}

void Replace(const std::string& path, std::string_view contents) {
  WriteBesideAndRename(path, contents, true);
}

void ReplaceQuickly(const std::string& path, std::string_view contents) {
  WriteBesideAndRename(path, contents, false);
}

bool Exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

bool Sync(const std::string& path) {
  // The temporary Descriptor stays open until the whole expression is done. If opening fails,
  // fsync gets a negative number and fails as well. Reading mode is needed because a folder cannot
  // be opened for writing.
  return CurrentFileCalls().fsync(Descriptor(path, O_RDONLY)) == 0;
}

void Rename(const std::string& from, const std::string& to) {
  if (CurrentFileCalls().rename(from.c_str(), to.c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), from + " to " + to);
  }
}

bool SetAside(const std::string& path) {
  std::error_code error;
  if (IsEmptyFile(path)) {
    std::filesystem::remove(path, error);
    Debug::Warning("{} is damaged: it is empty{}", path,
                   error ? " and cannot be removed: " + error.message() : ", and was removed");
    return !error;
  }
  std::string aside = path + ".damaged";
  // For "prefs" the names tried are "prefs.damaged", "prefs.2.damaged", "prefs.3.damaged" and so
  // on. If the check itself fails, `exists` gives false, the loop ends and the rename decides.
  for (int number = 2; std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.{}.damaged", path, number);
  }
  std::filesystem::rename(path, aside, error);
  Debug::Warning("{} is damaged and {}", path,
                 error ? "cannot be set aside: " + error.message() : "was set aside as " + aside);
  return !error;
}

void ReportLoss() { RunState<Loss>().found = true; }

// Reads and clears in one step, so two callers cannot both take the same loss.
bool TakeLoss() { return RunState<Loss>().found.exchange(false); }

bool IsFirstComplaintOfFullOrReadOnly() { return !RunState<Complaint>().made.exchange(true); }

void ReportWriteFailure(const std::system_error& error) {
  // The order matters: other errors do not use up the one complaint, and are logged each time.
  if (IsFullOrReadOnly(error.code()) && !IsFirstComplaintOfFullOrReadOnly()) return;
  Debug::Warning("Cannot save: {}", error.what());
}

}  // namespace Files
