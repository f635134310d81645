/*
 * Makes a bitmap of a single colour by appending its red, green, blue and alpha bytes for each
 * pixel, so 2 by 2 pixels take 16 bytes.
 */
#include "dev/panel/DevUtility.h"

#include "engine/draw/raster/Raster.h"

namespace Wendrel::Develope::DevUtility {

std::shared_ptr<const Bitmap> CreateTexture(int width, int height, const Color& color) {
  Bitmap bitmap{width, height};
  for (int pixel = 0; pixel < width * height; ++pixel) {
    for (const float channel : {color.r, color.g, color.b, color.a}) {
      bitmap.rgba.push_back(ChannelByte(channel));
    }
  }
  return std::make_shared<const Bitmap>(std::move(bitmap));
}

}  // namespace Wendrel::Develope::DevUtility
