#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/physics/Outline.h"

// For this folder's source files only, since it brings in Box2D.

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// Box2D keeps solids apart by a skin around each box, which is taken out of the box's own size.
std::unique_ptr<b2Shape> MakeShape(const Outline& outline, float skin);
