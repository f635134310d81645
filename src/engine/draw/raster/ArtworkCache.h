#pragma once

#include "engine/base/LruCache.h"
#include "engine/draw/raster/Artwork.h"

// Artwork in the form that a painter draws from, within a memory budget.
template <class Pixels>
class ArtworkCache {
 public:
  // What convert(Raster) made of the artwork. Valid until the next call.
  template <class Convert>
  const Pixels& Get(const Artwork& art, Convert&& convert) {
    const auto make = [&] { return Entry{convert(art.Rasterize()), art.bitmap}; };
    return entries_.Get(art.CacheKey(), art.Bytes() + kEntryOverhead, make).pixels;
  }

 private:
  // In bytes: about three busy screens at 1080 x 1920.
  static constexpr size_t kBudget = 48 << 20;
  static constexpr size_t kEntryOverhead = 4096;

  struct Entry {
    Pixels pixels;
    std::shared_ptr<const Bitmap> keptAlive;
  };

  LruCache<Artwork::Key, Entry> entries_{kBudget};
};
