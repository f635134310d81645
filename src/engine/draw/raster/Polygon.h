#pragma once

#include <span>
#include <vector>

#include "engine/draw/DrawList.h"

// A closed outline. A fan from its first point covers it.
using Polygon = std::vector<Vec2>;

// `rect` with its corners rounded to `radii`, mapped to pixels, in steps too fine to see.
Polygon RoundedOutline(const Rect& rect, Vec2 radii, const Affine& toPixels = {});
Rect BoundsOf(std::span<const Vec2> points);
Rect Enclosing(const Rect& a, const Rect& b);

// Triangles that fill the polygon (in pixels) and fade out across its edge, which smooths it.
std::vector<MeshVertex> SmoothTriangles(const Polygon& polygon, const Color& color);
// Smooths the outer edges of triangles (in pixels) with a rim that fades out.
void AddSmoothRim(std::vector<MeshVertex>& triangles);
// The parts of untextured triangles that lie within `rect`.
std::vector<MeshVertex> TrimTriangles(std::span<const MeshVertex> triangles, const Rect& rect);
