/*
 * Turns a share of time into a share of the way, by a named formula or by a line through keys.
 * Eased settles both ends itself, so the formulas in Between need not be exact there. Curves are
 * read through TimedEntries, whose map yields the rising times that Evaluate relies on.
 */
#include "engine/motion/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/motion/TimedEntries.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Draws back by a tenth of the way before it sets off.
float Back(float t) {
  constexpr float kPull = 1.7f;
  return t * t * (t + kPull * (t - 1));
}

// A dropped ball: the fall, then three hops, each half as long as the one before.
float Bounce(float t) {
  float falls = t * 2.75f;
  if (falls < 1) return falls * falls;
  falls -= 1;
  float hop = 1;
  // The fall lasts 1 unit and the hops 1, 0.5 and 0.25, which makes 2.75. At t = 0.8, 2.2 less the
  // fall and the first hop leaves 0.2 of the 0.5 hop, so the height is 1 - 0.2 * 0.3 = 0.94. The
  // limit on `hop` stops rounding near the end from starting a fourth.
  for (; falls > hop && hop > 0.25f; hop /= 2) falls -= hop;
  return 1 - falls * (hop - falls);
}

float Between(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return 1 - Back(left);
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::OutElastic:
      return 1 - std::exp(-7 * t) * std::cos(6.5f * kPi * t);
    case Ease::Step:
      return 0;
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t) { return t <= 0 ? 0 : t >= 1 ? 1 : Between(ease, t); }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return next->y;
  // `next` is past the first key here, so there is a key before it.
  const Vec2 last = next[-1];
  if (next == keys.end()) return last.y;
  return std::lerp(last.y, next->y, glm::smoothstep(last.x, next->x, time));
}

void ReadField(const FieldSource& source, Curve& field) {
  field.keys.clear();
  for (const auto& [time, entry] : TimedEntries(source)) {
    ReadField(entry, field.keys.emplace_back(time, 0).y);
  }
}
