#include "engine/storage/SafeFile.h"

#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/Debug.h"
#include "engine/storage/Files.h"

namespace {

// 64-bit FNV-1a. It guards against accidents, not against forgery.
std::string ChecksumLine(std::string_view contents) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : contents) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("checksum {:016x}\n", hash);
}

std::string Seal(const std::string& contents) { return ChecksumLine(contents) + contents; }

// Anything in the file's place that is not a sound regular file is set aside: a link in a loop, a
// pipe or a folder would otherwise trouble every start. A regular file that the disk fails to
// read is left where it is, since it may well be whole.
std::optional<std::string> ReadSealed(const std::string& path, const SafeFile::Check& isUsable) {
  if (!Files::Exists(path)) return std::nullopt;
  const auto read = Files::Read(path);
  std::error_code ignored;
  if (!read && std::filesystem::is_regular_file(path, ignored)) {
    Debug::Warning("{} cannot be read: {}", path, std::strerror(errno));
    return std::nullopt;
  }
  const std::string sealed = read.value_or("");
  std::string contents = sealed.substr(sealed.find('\n') + 1);
  if (Seal(contents) == sealed && (!isUsable || isUsable(contents))) return contents;
  Files::SetAside(path);
  return std::nullopt;
}

}  // namespace

SafeFile::SafeFile(std::string path) : path_(std::move(path)), backupPath_(path_ + ".backup") {}

SafeFile::~SafeFile() { WaitForDisk(); }

std::optional<std::string> SafeFile::Read(const Check& isUsable) {
  WaitForDisk();
  const bool wasThere = Files::Exists(path_) || Files::Exists(backupPath_);
  auto contents = ReadSealed(path_, isUsable);
  auto backup = ReadSealed(backupPath_, isUsable);
  if (contents) {
    if (backup != contents) Hand(&SafeFile::unbackedUp_, Seal(*contents));
    return contents;
  }
  if (backup) {
    Debug::Warning("Using the last good copy of {}", path_);
    Write(*backup);
  } else if (wasThere) {
    Files::ReportLoss();
  }
  return backup;
}

void SafeFile::Write(const std::string& contents) { Hand(&SafeFile::unwritten_, Seal(contents)); }

bool SafeFile::HasFailed() {
  const std::lock_guard lock(mutex_);
  return hasFailed_;
}

void SafeFile::WaitForDisk() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !unwritten_ && !unbackedUp_ && !isBusy_; });
}

void SafeFile::Hand(std::optional<std::string> SafeFile::*slot, std::string sealed) {
  const std::lock_guard lock(mutex_);
  this->*slot = std::move(sealed);
  if (!thread_.joinable()) {
    thread_ = std::jthread([this](std::stop_token stop) { KeepWriting(stop); });
  }
  changed_.notify_all();
}

void SafeFile::KeepWriting(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return unwritten_ || unbackedUp_; })) DoNext(lock);
}

// Newer contents go into the file before the last are backed up, so that a kill loses as little
// as it can; the backup then takes the newer ones.
void SafeFile::DoNext(std::unique_lock<std::mutex>& lock) {
  isBusy_ = true;
  const bool isWrite = unwritten_.has_value();
  std::string sealed = *std::exchange(isWrite ? unwritten_ : unbackedUp_, std::nullopt);
  lock.unlock();
  const bool isWritten = isWrite && Replace(sealed);
  if (!isWrite) BackUp(sealed);
  lock.lock();
  if (isWrite) hasFailed_ = !isWritten;
  if (isWritten) unbackedUp_ = std::move(sealed);
  isBusy_ = false;
  changed_.notify_all();
}

bool SafeFile::Replace(const std::string& sealed) {
  try {
    Files::ReplaceQuickly(path_, sealed);
    return true;
  } catch (const std::system_error& error) {
    Report(error);
    return false;
  }
}

void SafeFile::BackUp(const std::string& sealed) {
  try {
    if (!Files::Sync(path_)) throw std::system_error(errno, std::generic_category(), path_);
    Files::Replace(backupPath_, sealed);  // Also flushes the folder, and with it our own rename.
  } catch (const std::system_error& error) {
    Report(error);
  }
}

void SafeFile::Report(const std::system_error& error) {
  std::call_once(reported_, Files::ReportWriteFailure, error);
}
