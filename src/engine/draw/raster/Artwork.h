#pragma once

#include <memory>
#include <tuple>

#include "engine/draw/raster/Raster.h"

class ShapedText;

// A picture, text or bitmap at one size in pixels: what is rasterised once and then cached.
struct Artwork {
  // The clear border around a picture or text, in pixels. It smooths their edges when they turn.
  static constexpr int kMargin = 1;

  // Equal keys stand for equal pixels.
  using Key = std::tuple<uint64_t, const Bitmap*, int, int, float, float, float>;

  static Artwork OfPicture(const Picture& picture, Vec2 wholePixels, float border = 0,
                           Vec2 rim = Vec2(0));
  static Artwork OfText(std::shared_ptr<const ShapedText> text, Vec2 pixelsPerUnit);
  static Artwork OfBitmap(std::shared_ptr<const Bitmap> bitmap);

  Key CacheKey() const;
  size_t Bytes() const { return size_t(4) * width * height; }
  Vec2 Size() const { return Vec2(width, height); }
  Raster Rasterize() const;
  // Of a picture or text: draws it onto clear pixels of its own size. Any thread may, since one
  // picture or text is drawn by one thread at a time.
  void DrawOnto(Raster& raster) const;

  // One of these three is set. A cache holds on to the bitmap, whose address is its key; the text
  // is held on to while a worker draws it.
  const Picture* picture = nullptr;
  std::shared_ptr<const ShapedText> text;
  std::shared_ptr<const Bitmap> bitmap;

  int width = 0, height = 0;  // The margin included.
  Vec2 origin{0};             // The pixel where the top left corner of the picture or text lies.
  float border = 0;           // The rim of a nine-slice picture, in its own units.
  Vec2 rim{0};                // The same in whole pixels.
  Vec2 scale{0};              // Of a text: pixels to its unit.
  // Drawn at a size that it is passing through as it changes, or at the one that it has just come
  // to rest at, so that pixels of another size of the same picture or text may stand in,
  // stretched, for the few frames until a worker has drawn its own.
  bool passing = false;
};
