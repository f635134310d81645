#pragma once

#include <random>
#include <vector>

#include "core/time/DateTime.h"

namespace W_SDK::Tools {

// A shuffled copy. It follows the clock and leaves the game's dice alone.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
  std::mt19937 generator(static_cast<uint32_t>(Now().Ticks()));
  std::vector<T> shuffled;
  for (const T& element : list) {
    const size_t index = std::uniform_int_distribution<size_t>(0, shuffled.size())(generator);
    shuffled.insert(shuffled.begin() + index, element);
  }
  return shuffled;
}

}  // namespace W_SDK::Tools
