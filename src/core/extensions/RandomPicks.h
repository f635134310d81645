#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Random.h"

// Random numbers and entries. They come from the game's dice unless it says otherwise.
namespace CommonExtensions {

using Generator = std::mt19937;

// From the system's source of entropy.
int GetRandomSeed();
Generator ClockSeededGenerator();
// From `_min` up to but excluding `_max`.
float Range(Generator& _ran, float _min, float _max);
int Range(Generator& _ran, int _min, int _max);

// A whole number from the smaller of two numbers up to but excluding the larger. Another count of
// texts is logged as an error, and fewer than two then throw.
int _RandStr2Int(const std::vector<std::string>& str2);
float _RandStr2Float(const std::vector<std::string>& str2);
// From the first of two numbers to the second. Another count gives 0 and an error line.
int64_t ToRandomValue(const std::vector<int64_t>& bounds);
int64_t ToRandomValue(const std::vector<std::string>& bounds);

// Shuffles in place, seeded by the clock.
template <class T>
void RandomSortList(std::vector<T>& sources) {
  Generator generator = ClockSeededGenerator();
  const int count = sources.size();
  for (int i = 0; i < count; ++i) std::swap(sources[i], sources[Range(generator, 0, count)]);
}

// Up to `num` entries, no two of them equal, in the order in which they were drawn.
template <class T>
std::vector<T> _GetRandElement(const std::vector<T>& list, int num) {
  std::vector<T> picks;
  const auto isFree = [&](const T& entry) {
    return std::ranges::find(picks, entry) == picks.end();
  };
  while (std::ssize(picks) < num) {
    const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    const auto after = std::find_if(drawn, list.end(), isFree);
    const auto before = std::find_if(std::reverse_iterator(drawn), list.rend(), isFree);
    if (after == list.end() && before == list.rend()) break;
    picks.push_back(after != list.end() ? *after : *before);
  }
  return picks;
}

template <class T>
std::vector<T> _GetRandElementAndRemove(std::vector<T>& list, int num) {
  const std::vector<T> picks = _GetRandElement(list, num);
  for (const T& pick : picks) list.erase(std::ranges::find(list, pick));
  return picks;
}

// Seeded by GetRandomSeed, so it differs from run to run.
template <class T>
std::optional<T> _GetRandElement(const std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  Generator generator(GetRandomSeed());
  return list[Range(generator, 0, static_cast<int>(list.size()))];
}

template <class T, size_t Count>
std::optional<T> _GetRandElement(const std::array<T, Count>& array) {
  if (array.empty()) return std::nullopt;
  return array[Random::Range(0, static_cast<int>(Count))];
}

}  // namespace CommonExtensions

namespace W_SDK::Tools {

// A shuffled copy, seeded by the clock.
template <class T>
std::vector<T> RandomSort(std::vector<T> array) {
  std::ranges::shuffle(array, CommonExtensions::ClockSeededGenerator());
  return array;
}

}  // namespace W_SDK::Tools
