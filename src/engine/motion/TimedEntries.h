#pragma once

#include <map>

#include "engine/templates/FieldSource.h"

// The entries of a scene's map from seconds to values, such as {0: 5, 0.3: 20}. Never empty.
std::map<float, FieldSource> TimedEntries(const FieldSource& source);
