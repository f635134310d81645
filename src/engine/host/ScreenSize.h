#pragma once

#include <string>

#include "engine/math/Vec.h"

// Reads a size such as "720x1280". Throws std::invalid_argument, saying what was expected.
Vec2 ParseScreenSize(const std::string& text);
