#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

enum class LogLevel { Info, Warning, Error };

// The engine's log. Any thread may write to it.
namespace Debug {

void Write(LogLevel level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line for as long as it lives, on the writer's thread, one line at a time. While
// nothing listens, warnings and errors go to the standard error stream.
class Listener {
 public:
  using Callback = std::function<void(LogLevel, const std::string&)>;

  explicit Listener(Callback callback);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  Callback callback_;
};

// Runs a callback of the game. An exception is logged, so that the frame goes on.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Write(LogLevel::Error, error.what());
  }
}

}  // namespace Debug
