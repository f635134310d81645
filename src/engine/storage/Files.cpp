#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace Files {
namespace {

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : fd_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  operator int() const { return fd_; }

 private:
  int fd_;
};

bool WriteDurably(const std::string& path, std::string_view contents) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file < 0) return false;
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return fsync(file) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (file < 0) return std::nullopt;
  std::string contents;
  char buffer[16384];
  while (const ssize_t count = read(file, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) contents.append(buffer, count);
  }
  return contents;
}

void Replace(const std::string& path, std::string_view contents) {
  const auto folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);
  const std::string beside = path + ".new";
  if (!WriteDurably(beside, contents) || rename(beside.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(beside.c_str());
    throw std::system_error(error, std::generic_category(), path);
  }
  fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));  // Makes the rename itself durable.
}

}  // namespace Files
