/*
 * Reads single preferences and checks them before handing them over, so callers need no range
 * checks of their own. Nothing is written back: a bad stored value stays in the store and is
 * judged again at the next reading.
 */
#include "game/data/StoredValue.h"

#include <cmath>

#include "engine/storage/PlayerPrefs.h"

namespace StoredValue {

int Int(const std::string& key, int fallback, int min, int max) {
  const int value = PlayerPrefs::GetInt(key, fallback);
  // The fallback itself is not held to the range.
  return value >= min && value <= max ? value : fallback;
}

float Float(const std::string& key, float fallback, float min) {
  const float value = PlayerPrefs::GetFloat(key, fallback);
  return std::isfinite(value) && value >= min ? value : fallback;
}

// Only a stored 1 is true: a stored 2 reads as false even when the fallback is true.
bool Flag(const std::string& key, bool fallback) { return PlayerPrefs::GetInt(key, fallback) == 1; }

DateTime Time(const std::string& key) {
  return DateTime::TryParse(PlayerPrefs::GetString(key)).value_or(DateTime::Now().AddDays(-1));
}

}  // namespace StoredValue
