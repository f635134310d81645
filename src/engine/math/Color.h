#pragma once

#include <optional>
#include <string_view>

// An sRGB colour. Channels run from 0 to 1, and alpha is not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // "#RRGGBB" or "#RRGGBBAA", or a basic name: white, black, clear, red, green, yellow.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float t);
