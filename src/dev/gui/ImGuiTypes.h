#pragma once

// For the source files of this folder only.

#include <imgui.h>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

inline ImVec2 ToIm(Vec2 v) { return {v.x, v.y}; }
inline ImVec4 ToIm(const Color& c) { return {c.r, c.g, c.b, c.a}; }
inline Vec2 FromIm(ImVec2 v) { return {v.x, v.y}; }
inline Color FromIm(ImVec4 c) { return {c.x, c.y, c.z, c.w}; }
