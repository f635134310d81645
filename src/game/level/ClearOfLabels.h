#pragma once

#include <span>

#include "engine/math/Rect.h"

// Where a square mark `half` wide each way, meant for `point`, covers none of `labels`: the point
// itself, or else the nearest place straight above or below one of them that keeps the mark in
// `room`. Failing that, the point.
Vec2 ClearOfLabels(Vec2 point, float half, std::span<const Rect> labels, const Rect& room);
