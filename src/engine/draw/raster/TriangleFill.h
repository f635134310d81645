#pragma once

#include <span>

#include "engine/draw/raster/Raster.h"

// Draws triangles as a GPU does, blending their corners' colours and a texture (if any), which
// Cairo cannot do. The result covers the whole pixels `area` of the triangles' plane.
Raster FillTriangles(std::span<const MeshVertex> vertices, const Raster* texture, const Rect& area);
