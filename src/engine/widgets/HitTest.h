#pragma once

#include <functional>

#include "engine/widgets/Graphic.h"

// The topmost raycast target at a screen point that `counts`, or null. Sorting, masks and canvas
// groups apply as they do in drawing.
Graphic* HitTest(Vec2 screenPoint, const std::function<bool(Graphic&)>& counts);
