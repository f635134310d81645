#pragma once

#include <span>
#include <vector>

#include "engine/draw/raster/Artwork.h"

// Rasterises the artworks side by side and gives their rasters in the same order. Pictures are
// shared out among worker threads, all sizes of one picture to one thread, since a parsed document
// serves one at a time. Meanwhile texts and bitmaps are drawn on the caller's thread.
std::vector<Raster> RasterizeAll(std::span<const Artwork* const> arts);
