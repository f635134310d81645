#include "engine/base/Random.h"

#include <cmath>
#include <random>

#include "engine/base/RunState.h"

namespace Random {
namespace {

struct Dice {
  std::mt19937 generator;
};

}  // namespace

void Seed(uint32_t seed) { RunState<Dice>().generator.seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(RunState<Dice>().generator);
}

float Range(float min, float max) {
  return std::lerp(min, max, std::uniform_real_distribution<float>()(RunState<Dice>().generator));
}

}  // namespace Random
