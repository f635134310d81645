#pragma once

#include <functional>

#include "engine/Engine.h"
#include "engine/window/phone/StripTip.h"

// Opens the window, starts an engine, has `boot` put a scene into it, and runs it until the window
// is closed, the process is told to end or the game quits. Everything is saved by the time it
// returns the exit code. Throws when there is no display, and passes on what `boot` throws.
// `boot` and the first frame run on another thread while the window is being made ready, so they
// may not use the host's clipboard, text input or browser.
int RunInWindow(HostSettings settings, const std::function<void(Engine&)>& boot,
                const StripTip::Wording& tips = {});
