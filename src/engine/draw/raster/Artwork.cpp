#include "engine/draw/raster/Artwork.h"

#include <cairo.h>

#include <condition_variable>
#include <mutex>
#include <set>

#include "engine/resources/Picture.h"
#include "engine/text/ShapedText.h"

namespace {

// Draws the part `from` of the picture, in its own units, over the pixels `to`.
void DrawSlice(CairoCanvas& canvas, const Picture& picture, const Rect& from, const Rect& to) {
  if (from.IsEmpty() || to.IsEmpty()) return;
  const Vec2 scale = to.Size() / from.Size();
  const Vec2 origin = to.min - from.min * scale;
  cairo_save(canvas);
  cairo_rectangle(canvas, to.min.x, to.min.y, to.Size().x, to.Size().y);
  cairo_clip(canvas);
  cairo_translate(canvas, origin.x, origin.y);
  picture.Draw(canvas, picture.NativeSize() * scale);
  cairo_restore(canvas);
}

// Without a rim, only the middle one of the nine slices has any size.
void DrawPicture(CairoCanvas& canvas, const Artwork& art) {
  const Vec2 native = art.picture->NativeSize();
  const Vec2 size = art.Size() - 2.f * art.origin;
  // A sliver is left to stretch even if the rims meet.
  const Vec2 border = glm::min(Vec2(art.border), native * .495f);
  const Vec2 from[] = {Vec2(0), border, native - border, native};
  const Vec2 to[] = {Vec2(0), art.rim, size - art.rim, size};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto slice = [&](const Vec2* cuts) {
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      DrawSlice(canvas, *art.picture, slice(from), slice(to));
    }
  }
}

// A parsed picture, and a text's fonts, serve one thread at a time: this is a lock for each
// drawing that a thread is drawing. Static rather than a run state, since it is empty whenever no
// thread draws, and a worker may still be drawing while the run states end.
class DrawingLock {
 public:
  explicit DrawingLock(const void* drawing) : drawing_(drawing) {
    std::unique_lock lock(Shared().lock);
    Shared().freed.wait(lock, [&] { return !Shared().busy.contains(drawing_); });
    Shared().busy.insert(drawing_);
  }
  DrawingLock(const DrawingLock&) = delete;
  DrawingLock& operator=(const DrawingLock&) = delete;
  ~DrawingLock() {
    {
      const std::lock_guard lock(Shared().lock);
      Shared().busy.erase(drawing_);
    }
    Shared().freed.notify_all();
  }

 private:
  struct Busy {
    std::mutex lock;
    std::condition_variable freed;
    std::set<const void*> busy;
  };

  static Busy& Shared() {
    static Busy busy;
    return busy;
  }

  const void* drawing_;
};

}  // namespace

Artwork Artwork::OfPicture(const Picture& picture, Vec2 wholePixels, float border, Vec2 rim) {
  return {.picture = &picture,
          .width = int(wholePixels.x) + 2 * kMargin,
          .height = int(wholePixels.y) + 2 * kMargin,
          .origin = Vec2(kMargin),
          .border = border,
          .rim = glm::min(glm::round(rim), glm::floor(wholePixels / 2.f))};
}

Artwork Artwork::OfText(std::shared_ptr<const ShapedText> text, Vec2 pixelsPerUnit) {
  const Rect ink = Affine::From({0, 0}, 0, pixelsPerUnit * Vec2(1, -1)).Bounds(text->Ink());
  const Rect box = Rect{glm::floor(ink.min), glm::ceil(ink.max)}.Grown(Vec2(kMargin));
  return {.text = std::move(text),
          .width = int(box.Size().x),
          .height = int(box.Size().y),
          .origin = -box.min,
          .scale = pixelsPerUnit};
}

Artwork Artwork::OfBitmap(std::shared_ptr<const Bitmap> bitmap) {
  return {.bitmap = bitmap, .width = bitmap->width, .height = bitmap->height};
}

Artwork::Key Artwork::CacheKey() const {
  if (picture) return {picture->Id(), nullptr, width, height, rim.x, rim.y, border};
  return {text ? text->Id() : 0, bitmap.get(), width, height, scale.x, scale.y, 0};
}

Raster Artwork::Rasterize() const {
  if (bitmap) return Raster(*bitmap);
  Raster raster(width, height);
  DrawOnto(raster);
  return raster;
}

void Artwork::DrawOnto(Raster& raster) const {
  const DrawingLock lock(picture ? static_cast<const void*>(picture) : text.get());
  CairoCanvas canvas(raster);
  cairo_translate(canvas, origin.x, origin.y);
  if (picture) {
    DrawPicture(canvas, *this);
  } else {
    cairo_scale(canvas, scale.x, scale.y);
    text->Draw(canvas);
  }
}
