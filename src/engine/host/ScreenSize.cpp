#include "engine/host/ScreenSize.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

Vec2 ParseScreenSize(const std::string& text) {
  constexpr int kShortest = 100, kLongest = 8192;
  int width = 0, height = 0;
  char extra;
  const bool isRead = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2;
  if (!isRead || std::min(width, height) < kShortest || std::max(width, height) > kLongest) {
    throw std::invalid_argument(
        fmt::format("expected WxH, each from {} to {}, not '{}'", kShortest, kLongest, text));
  }
  return Vec2(width, height);
}
