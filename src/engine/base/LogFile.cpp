#include "engine/base/LogFile.h"

#include <chrono>

namespace {

double SecondsSinceStart() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path)
    : file_(std::fopen(path.c_str(), "w")),
      listener_([this](LogLevel level, const std::string& line) { Append(level, line); }) {
  SecondsSinceStart();
  if (!file_) Debug::Warning("The log cannot be kept in {}", path.string());
}

void LogFile::Append(LogLevel level, const std::string& line) {
  if (!file_) return;
  constexpr const char* kLabels[] = {"info", "warning", "error"};
  fmt::print(file_.get(), "{:9.3f} {}: {}\n", SecondsSinceStart(), kLabels[int(level)], line);
  std::fflush(file_.get());
}
