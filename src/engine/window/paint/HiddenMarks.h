#pragma once

#include <vector>

#include "engine/draw/raster/PixelMark.h"

// Drops the marks that a later one paints over entirely: one of a single opaque colour, without a
// cutout, that covers the whole target of `size` pixels. A screen opened over another, such as the
// logo over the home screen, then costs little more to paint than itself. What lies along the
// target's edge is kept, since the cover's edge fades out there.
void DropHiddenMarks(std::vector<PixelMark>& marks, Vec2 size);
