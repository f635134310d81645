#pragma once

#include <span>

#include "engine/draw/raster/PixelMark.h"

// Draws marks on the processor, onto `size` clear pixels.
Raster Compose(std::span<const PixelMark> marks, Vec2 size);
// The same for the part of those pixels in `area`, whole pixels, onto as many clear pixels.
Raster Compose(std::span<const PixelMark> marks, const Rect& area);

// The artwork's pixels, from the cache that Compose uses. Valid until the next call of either.
const Raster& RasterOf(const Artwork& art);
// Puts what the marks draw from into that cache, many side by side.
void PrepareRasters(std::span<const PixelMark> marks);
// Has that cache stand in for what a worker is still drawing, as ArtworkCache::StandInWhileDrawn
// says, before the marks are prepared. Whether it stands in for any.
bool StandInWhileDrawn(std::span<PixelMark> marks);
// Has a worker put what the marks draw from into that cache, by a later PrepareRasters.
void RasterizeAhead(std::span<const PixelMark> marks);
