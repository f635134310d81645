/*
 * Reads colours from text and blends them channel by channel; names are tried first and must match
 * exactly, in lower case.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNames[] = {
      {"white", {1, 1, 1}}, {"black", {0, 0, 0}},   {"clear", {0, 0, 0, 0}},
      {"red", {1, 0, 0}},   {"green", {0, .5f, 0}}, {"yellow", {1, 1, 0}}};
  for (const auto& [name, color] : kNames) {
    if (name == text) return color;
  }
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The parse must reach the end, so "#12G456" fails at the G instead of giving a shorter number.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha below them, so "#FF8000" becomes FF8000FF and both forms unpack
  // alike.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  return FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}
