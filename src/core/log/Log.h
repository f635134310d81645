#pragma once

#include <concepts>
#include <string_view>

#include "engine/base/Debug.h"

// The game's log: i(nformation), w(arning) and e(rror) lines, each with or without a tag. A message
// is anything that fmt can format. Any thread may write.
namespace Log {

// Reads the preference that opens the information level of a release build. Main thread only.
bool ForceOpenLog();
void SetForceOpenLog(bool open);

// Whether information lines are written: in developer builds, or when the log was forced open.
bool IsInformationOn();

template <class Message>
std::string Tagged(std::string_view tag, const Message& message) {
  return fmt::format("==[{0}]==:  {1}", tag, message);
}

// `Flag` takes nothing but a bool, or a literal second argument would be read as "true".
template <class Message, std::same_as<bool> Flag = bool>
void i(const Message& message, Flag isForce = false) {
  if (isForce || IsInformationOn()) Debug::Info("{}", message);
}
template <class Message>
requires(!std::same_as<Message, bool>) void i(std::string_view tag, const Message& message) {
  if (IsInformationOn()) Debug::Write(LogLevel::Info, Tagged(tag, message));
}

template <class Message>
void w(const Message& message) {
  Debug::Warning("{}", message);
}
template <class Message>
void w(std::string_view tag, const Message& message) {
  w(Tagged(tag, message));
}

template <class Message>
void e(const Message& message) {
  Debug::Error("{}", message);
}
template <class Message>
void e(std::string_view tag, const Message& message) {
  e(Tagged(tag, message));
}

// An error line in developer builds only.
void report(std::string_view message);

}  // namespace Log
