#pragma once

#include <string>

#include "engine/math/Rect.h"

// Reads a size such as "720x1280". Throws std::invalid_argument, saying what was expected.
Vec2 ParseScreenSize(const std::string& text);

// The part of a screen of that size, in pixels from the bottom left corner, that nothing of the
// phone covers. A phone taller than two to one has a camera cut into the top, under the status bar,
// and a gesture bar along the bottom; a squarer screen is clear to its edges.
Rect SafeAreaOf(Vec2 screen);
