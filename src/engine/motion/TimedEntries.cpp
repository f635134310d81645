/*
 * Parses the keys of a map as times and orders the entries by number, not by text.
 */
#include "engine/motion/TimedEntries.h"

#include <charconv>
#include <cmath>

#include "engine/templates/SceneValue.h"

std::map<float, FieldSource> TimedEntries(const FieldSource& source) {
  std::map<float, FieldSource> entries;
  for (const auto& [key, entry] : source.Entries()) {
    // Stays negative when nothing can be parsed. That catches an empty key, where the parse is at
    // the end from the start.
    float time = -1;
    const char* end = key.data() + key.size();
    if (std::from_chars(key.data(), end, time).ptr != end || !std::isfinite(time) || time < 0) {
      entry.Value().Fail("expected a time in seconds, found '" + key + "'");
    }
    if (!entries.emplace(time, entry).second)
      entry.Value().Fail("expected only one value at the time " + key);
  }
  if (entries.empty()) source.Fail("at least one time with its value");
  return entries;
}
