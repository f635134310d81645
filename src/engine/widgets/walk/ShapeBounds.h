#pragma once

#include "engine/draw/DrawList.h"

// A rectangle that holds the item's shape, in the shape's own units.
Rect ShapeBounds(const DrawItem& item);
