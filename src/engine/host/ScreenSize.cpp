/*
 * Parses and checks a screen size, and works out the uncovered part of a screen.
 */
#include "engine/host/ScreenSize.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

Vec2 ParseScreenSize(const std::string& text) {
  constexpr int kShortest = 100, kLongest = 8192;
  int width = 0, height = 0;
  char extra;
  // A third item read means trailing text: "720x1280p" gives 3 and fails. Reading at most five
  // characters keeps each number within an int.
  const bool isRead = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2;
  if (!isRead || std::min(width, height) < kShortest || std::max(width, height) > kLongest) {
    throw std::invalid_argument(
        fmt::format("expected WxH, each from {} to {}, not '{}'", kShortest, kLongest, text));
  }
  return Vec2(width, height);
}

Rect SafeAreaOf(Vec2 screen) {
  // Shares of the width, as on common phones of 19.5 : 9.
  constexpr float kTallest = 2, kTopInset = 0.1f, kBottomInset = 0.04f;
  if (screen.y <= screen.x * kTallest) return {{0, 0}, screen};
  // For 1080 by 2340 this runs from y = 43.2 up to 2232.
  return {{0, screen.x * kBottomInset}, {screen.x, screen.y - screen.x * kTopInset}};
}
