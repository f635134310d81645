#pragma once

#include <set>
#include <span>

#include "engine/base/LruCache.h"
#include "engine/draw/raster/Artwork.h"
#include "engine/draw/raster/RasterizeAll.h"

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

  // Makes at once, side by side, what Get would otherwise make one after another: a frame that
  // brings many new pictures, such as a level's first, then costs little more than its largest.
  template <class Convert>
  void Prepare(std::span<const Artwork* const> arts, Convert&& convert) {
    std::vector<const Artwork*> missing;
    std::set<Artwork::Key> seen;
    for (const Artwork* art : arts) {
      const Artwork::Key key = art->CacheKey();
      if (!entries_.Contains(key) && seen.insert(key).second) missing.push_back(art);
    }
    if (missing.size() < 2) return;
    std::vector<Raster> rasters = RasterizeAll(missing);
    for (size_t i = 0; i < missing.size(); ++i) {
      const Artwork& art = *missing[i];
      // Each raster goes as soon as it has been converted, to keep the peak of memory low.
      const auto make = [&] {
        Raster raster = std::move(rasters[i]);
        return Entry{convert(std::move(raster)), art.bitmap};
      };
      entries_.Get(art.CacheKey(), art.Bytes() + kEntryOverhead, make);
    }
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
