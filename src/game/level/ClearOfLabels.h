#pragma once

#include <span>

#include "engine/math/Rect.h"

// Where a square mark `half` wide each way, meant for `point`, covers none of `labels`: the point
// itself, moved in from the edge so that the mark is wholly in `room`, or else the nearest place
// straight above or below one of them that keeps the mark in `room`. Failing that, the point moved
// in.
Vec2 ClearOfLabels(Vec2 point, float half, std::span<const Rect> labels, const Rect& room);
