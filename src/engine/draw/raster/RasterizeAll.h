#pragma once

#include <span>
#include <vector>

#include "engine/draw/raster/Artwork.h"

// Rasterises the artworks side by side and gives their rasters in the same order. Pictures and
// texts are shared out among worker threads, all sizes of one picture to one thread, since a parsed
// document serves one at a time. Meanwhile bitmaps are copied on the caller's thread.
std::vector<Raster> RasterizeAll(std::span<const Artwork* const> arts);
