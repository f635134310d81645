#pragma once

#include <string>

using PangoContext = struct _PangoContext;

namespace Fonts {

// All text is shaped at this em size and scaled, so a text breaks alike at every size, and each
// font is opened once.
constexpr float kShapingSize = 64;

// Limits this process to the game's fonts and ignores the desktop's font settings. That makes text
// look the same on every machine, and starts faster.
void Install();

// What shapes text in the language `tag`. It lives as long as the engine runs.
PangoContext* ContextFor(const std::string& tag);

}  // namespace Fonts
