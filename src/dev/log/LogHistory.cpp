/*
 * Keeps a bounded list of log lines that the listener feeds through Add, with one mutex around
 * every access to it.
 */
#include "dev/log/LogHistory.h"

#include "engine/base/Time.h"

namespace {

std::string WithoutColourTags(std::string text) {
  for (const char* tag : {"<color=", "</color"}) {
    // After an erase `begin` stays put, since the rest has moved up to it. A tag without '>' stays
    // in the text.
    for (size_t begin = 0; (begin = text.find(tag, begin)) != std::string::npos;) {
      const size_t end = text.find('>', begin);
      if (end == std::string::npos) break;
      text.erase(begin, end + 1 - begin);
    }
  }
  return text;
}

}  // namespace

LogHistory::LogHistory()
    : listener_([this](LogLevel level, const std::string& text) { Add(level, text); }) {}

std::vector<LogLine> LogHistory::Lines(size_t latest) const {
  const std::lock_guard lock(mutex_);
  return {lines_.end() - std::min(latest, lines_.size()), lines_.end()};
}

void LogHistory::Clear() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
}

void LogHistory::Add(LogLevel level, const std::string& text) {
  const std::lock_guard lock(mutex_);
  // Clear does not reset the count, so a number never comes to mean another line.
  lines_.push_back({++written_, level, Time::RealtimeSinceStartup(), WithoutColourTags(text)});
  if (lines_.size() > kMostLines) lines_.pop_front();
}
