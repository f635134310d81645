#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/raster/PixelPages.h"

// Pixels as Cairo and the GPU blend them: 0xAARRGGBB with alpha multiplied in, the top row first.
struct Raster {
  Raster(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}
  explicit Raster(const Bitmap& bitmap);

  Bitmap ToBitmap() &&;
  // Divides the colours by their alpha, as the last step before the pixels are handed on.
  void Unpremultiply();
  // Multiplies the colours by those of `tint`, whose alpha is ignored.
  Raster Tinted(const Color& tint) const;

  int width, height;
  std::vector<uint32_t, PixelAllocator<uint32_t>> pixels;
};

// A colour channel from 0 to 1 as a byte.
inline uint8_t ChannelByte(float value) { return glm::clamp(value, 0.f, 1.f) * 255 + .5f; }

inline uint32_t PackPixel(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return a << 24 | r << 16 | g << 8 | b;
}
