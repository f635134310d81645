#pragma once

#include "dev/panel/IDevGUI.h"

namespace Wendrel::Develope::DevViewMaker {

// Adds `item` to the panel at a '/'-separated path from the root, making the panels that are
// missing. A segment that names something else than a panel is logged and passed over.
void AddContent(const std::string& path, DevItem item);

}  // namespace Wendrel::Develope::DevViewMaker
