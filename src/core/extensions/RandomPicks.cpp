/*
 * Draws random numbers and turns pairs of bounds into a value between them. The functions that
 * take a Generator draw from that one alone, so the same seed repeats the same numbers, while
 * those that take bounds go through Random::Range. Bounds given as texts are converted first and
 * then take the path of the numbers.
 */
#include "core/extensions/RandomPicks.h"

#include "core/extensions/Conversions.h"
#include "core/extensions/Lists.h"
#include "core/log/Log.h"
#include "core/time/DateTime.h"

namespace CommonExtensions {

int GetRandomSeed() { return std::random_device()(); }

Generator ClockSeededGenerator() {
  return Generator(static_cast<uint32_t>(DateTime::Now().Ticks()));
}

float Range(Generator& _ran, float _min, float _max) {
  return _min + std::uniform_real_distribution<double>()(_ran) * (_max - _min);
}

int Range(Generator& _ran, int _min, int _max) {
  // The distribution includes its upper bound, hence the minus one: 0 and 3 give 0, 1 or 2. It
  // also needs a lower bound no greater than the upper, so an empty range gives `_min` without a
  // draw.
  return _max <= _min ? _min : std::uniform_int_distribution<int>(_min, _max - 1)(_ran);
}

int _RandStr2Int(const std::vector<std::string>& str2) {
  if (str2.size() != 2) Debug::Error("RandStr2Float 遇到长度不为2的数组 {0}", str2.size());
  const int a = ToInt(str2.at(0));
  const int b = ToInt(str2.at(1));
  return Random::Range(std::min(a, b), std::max(a, b));
}

float _RandStr2Float(const std::vector<std::string>& str2) { return _RandStr2Int(str2); }

int64_t ToRandomValue(const std::vector<int64_t>& bounds) {
  if (bounds.size() != 2) {
    Log::e("==数组长度不够或者为空");
    return 0;
  }
  // A float is too coarse for large bounds, and its rounding must not lead outside them.
  const long double drawn = Random::Range(static_cast<float>(bounds[0]), bounds[1] + 1.f);
  // With 10 and 12 the draw runs from 10 to 13: 11.7 is cut to 11 on return and 12.7 is clamped to
  // 12, so the upper bound gets a full share.
  const auto [min, max] = std::minmax(bounds[0], bounds[1]);
  return std::clamp<long double>(drawn, min, max);
}

int64_t ToRandomValue(const std::vector<std::string>& bounds) {
  return ToRandomValue(_Select(bounds, [](const std::string& text) { return ToLong(text); }));
}

}  // namespace CommonExtensions
