#pragma once

#include <cstdint>

// The game's dice, seeded by the host. Main thread only.
namespace Random {

void Seed(uint32_t seed);
// From `min` up to but excluding `max`; `min` when that range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
