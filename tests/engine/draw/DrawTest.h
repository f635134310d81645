#pragma once

#include <gmock/gmock.h>

#include <array>

#include "engine/draw/Screenshot.h"
#include "engine/text/TextLayout.h"
#include "tests/support/EngineTest.h"

using Rgba = std::array<int, 4>;
constexpr Rgba kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// A picture of 20 x 20 units.
inline Sprite SpriteOf(const std::string& body) {
  return Sprite::FromSvg(
      "test", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 20'>" + body + "</svg>");
}

inline Sprite RedOverBlue() {
  return SpriteOf("<path d='M0 0h20v10H0z' fill='red'/><path d='M0 10h20v10H0z' fill='blue'/>");
}

// A white screen of 100 x 100 pixels.
inline DrawList FrameOf(std::vector<DrawItem> items) { return {{100, 100}, {}, std::move(items)}; }

// y runs up, as on the screen.
inline Rgba PixelAt(const Bitmap& bitmap, int x, int y) {
  const uint8_t* p = &bitmap.rgba.at(4 * ((bitmap.height - 1 - y) * bitmap.width + x));
  return {p[0], p[1], p[2], p[3]};
}
