#pragma once

#include <span>
#include <vector>

#include "engine/draw/raster/PixelMark.h"

// Whether the two leave the same pixels wherever they are drawn.
bool SameMark(const PixelMark& a, const PixelMark& b);

// Where the pixels of two frames' marks may differ: a few rectangles that do not overlap, in the
// marks' whole pixels. Empty if the frames are alike.
std::vector<Rect> ChangedAreas(std::span<const PixelMark> before, std::span<const PixelMark> after);
