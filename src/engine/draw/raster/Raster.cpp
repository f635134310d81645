/*
 * Converts between bitmaps with plain colours in RGBA bytes and packed pixels with alpha
 * multiplied in, and tints the latter.
 */
#include "engine/draw/raster/Raster.h"

namespace {

// Masking `a` lets callers pass a pixel merely shifted; adding 127 rounds to the nearest.
uint32_t Multiply(uint32_t a, uint32_t b) { return ((a & 0xFF) * b + 127) / 255; }

}  // namespace

Raster::Raster(const Bitmap& bitmap) : Raster(bitmap.width, bitmap.height) {
  const uint8_t* in = bitmap.rgba.data();
  for (uint32_t& pixel : pixels) {
    const uint8_t a = in[3];
    pixel = PackPixel(Multiply(in[0], a), Multiply(in[1], a), Multiply(in[2], a), a);
    in += 4;
  }
}

void Raster::Unpremultiply() {
  for (uint32_t& p : pixels) {
    const uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    // Half of alpha rounds the quotient: 64 at alpha 128 gives 128. The cap stops a colour above
    // its alpha from spilling into the next channel.
    const auto divide = [a](uint32_t c) { return glm::min(255u, ((c & 0xFF) * 255 + a / 2) / a); };
    p = PackPixel(divide(p >> 16), divide(p >> 8), divide(p), a);
  }
}

Bitmap Raster::ToBitmap() && {
  Unpremultiply();
  Bitmap bitmap{width, height, std::vector<uint8_t>(pixels.size() * 4)};
  uint8_t* out = bitmap.rgba.data();
  for (const uint32_t pixel : pixels) {
    *out++ = pixel >> 16;
    *out++ = pixel >> 8;
    *out++ = pixel;
    *out++ = pixel >> 24;
  }
  return bitmap;
}

Raster Raster::Tinted(const Color& tint) const {
  // Clamped to a byte, the tint cannot raise a colour above its alpha.
  const uint8_t r = ChannelByte(tint.r), g = ChannelByte(tint.g), b = ChannelByte(tint.b);
  Raster tinted = *this;
  for (uint32_t& p : tinted.pixels) {
    p = PackPixel(Multiply(p >> 16, r), Multiply(p >> 8, g), Multiply(p, b), p >> 24);
  }
  return tinted;
}
