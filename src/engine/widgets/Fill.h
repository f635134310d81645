#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/templates/Fields.h"

// Where a partly filled image grows from. The radial fills start at the top.
enum class FillMethod { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
SCENE_ENUM(FillMethod, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

// The `cutout` that shows a share of `rect`: empty for the whole of it.
std::vector<Vec2> FillCutout(const Rect& rect, FillMethod method, float amount);
// The share of `rect` that a straight fill covers, but no shorter than `minLength`. A radial fill
// gives all of it.
Rect FilledPart(const Rect& rect, FillMethod method, float amount, float minLength = 0);
