#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The scene is flat: x runs right and y up. Angles are in degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// `v` with length 1, or zero when it is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 Rotated(Vec2 v, float degrees);
// The angle from the x axis to `direction`, in (-180, 180].
float AngleOf(Vec2 direction);
// The same angle in [0, 360).
float WrapAngle(float degrees);
// The shorter turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
// A step of at most `maxDistance` that never passes the target.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
