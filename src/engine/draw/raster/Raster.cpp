#include "engine/draw/raster/Raster.h"

namespace {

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

Bitmap Raster::ToBitmap() const {
  Bitmap bitmap{width, height, std::vector<uint8_t>(pixels.size() * 4)};
  uint8_t* out = bitmap.rgba.data();
  for (const uint32_t pixel : pixels) {
    const uint32_t a = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      const uint32_t channel = pixel >> shift & 0xFF;
      *out++ = a == 0 || a == 255 ? channel : glm::min(255u, (channel * 255 + a / 2) / a);
    }
    *out++ = a;
  }
  return bitmap;
}

Raster Raster::Tinted(const Color& tint) const {
  const uint8_t r = ChannelByte(tint.r), g = ChannelByte(tint.g), b = ChannelByte(tint.b);
  Raster tinted = *this;
  for (uint32_t& p : tinted.pixels) {
    p = PackPixel(Multiply(p >> 16, r), Multiply(p >> 8, g), Multiply(p, b), p >> 24);
  }
  return tinted;
}
