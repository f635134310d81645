#pragma once

#include <climits>
#include <string>

#include "core/time/DateTime.h"

// Checked readings of the preference store: what is malformed or out of range is the default.
namespace StoredValue {

int Int(const std::string& key, int fallback, int min, int max = INT_MAX);
float Float(const std::string& key, float fallback, float min);
bool Flag(const std::string& key, bool fallback);
// A local time. Its default is a day ago.
DateTime Time(const std::string& key);

}  // namespace StoredValue
