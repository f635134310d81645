#pragma once

#include <functional>

#include "engine/Engine.h"

// Opens the window, starts an engine, has `boot` put a scene into it, and runs it until the window
// is closed, the process is told to end or the game quits. Everything is saved by the time it
// returns the exit code. Throws when there is no display, and passes on what `boot` throws.
int RunInWindow(HostSettings settings, const std::function<void(Engine&)>& boot);
