#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>

#include "engine/base/LruCache.h"
#include "engine/base/RunState.h"
#include "engine/draw/raster/Artwork.h"
#include "engine/draw/raster/RasterAhead.h"
#include "engine/draw/raster/RasterizeAll.h"

// Artwork in the form that a painter draws from, within a memory budget. Artwork at a passing size
// is drawn from pixels of another size where there are some, while a worker draws its own.
template <class Pixels>
class ArtworkCache {
 public:
  // What convert(Raster) made of the artwork, or of a stand-in for it, whose size differs. Valid
  // until the next call.
  template <class Convert>
  const Pixels& Get(const Artwork& art, Convert&& convert) {
    const Artwork::Key key = art.CacheKey();
    if (const Artwork::Key* standIn = StandInFor(art, key)) {
      RunState<RasterAhead>().Ask(art, inbox_);
      return entries_.Get(*standIn, 0, []() -> Entry { throw std::logic_error("not cached"); })
          .pixels;
    }
    return Keep(key, art, [&] { return Entry{convert(Drawn(art, key)), art.bitmap}; });
  }

  // Has the workers draw what is not cached, to be taken in by a later Prepare. The largest go
  // first, since they take the longest.
  void Ahead(std::span<const Artwork* const> arts) {
    std::vector<const Artwork*> largestFirst(arts.begin(), arts.end());
    std::ranges::stable_sort(largestFirst, std::greater{}, &Artwork::Bytes);
    for (const Artwork* art : largestFirst) {
      if (!entries_.Contains(art->CacheKey())) RunState<RasterAhead>().Ask(*art, inbox_);
    }
  }

  // Marks as passing those of the artworks that a worker is still drawing while another size of
  // each is cached, and those not cached at all while a larger size of each is: they are stood in
  // for then, as a passing size is, rather than waited for or drawn in the frame, and the workers
  // draw them next. A clock that runs ahead of the player's, as a measure's does, or busy workers,
  // may leave a picture that has come to rest undrawn when its size stops passing; and a box that
  // grows into place first shows its pictures a few times smaller than they were drawn ahead.
  // Takes in first what the workers have drawn. Whether any artwork is being stood in for.
  template <class Convert>
  bool StandInWhileDrawn(std::span<Artwork* const> arts, Convert&& convert) {
    TakeInAhead(convert);
    bool any = false;
    for (Artwork* art : arts) {
      const Artwork::Key key = art->CacheKey();
      if (art->passing || entries_.Contains(key)) continue;
      const bool drawing = inbox_->Has(key);
      art->passing = true;
      const Artwork::Key* standIn = StandInFor(*art, key);
      if (standIn && (drawing || Area(*standIn) >= float(art->width) * art->height)) {
        if (!drawing) RunState<RasterAhead>().Ask(*art, inbox_);
        RunState<RasterAhead>().Hurry(key, *inbox_);
        any = true;
      } else {
        art->passing = false;
      }
    }
    return any;
  }

  // Makes at once, side by side, what Get would otherwise make one after another: a frame that
  // brings many new pictures, such as a level's first, then costs little more than its largest.
  // Takes in first what the worker has drawn meanwhile.
  template <class Convert>
  void Prepare(std::span<const Artwork* const> arts, Convert&& convert) {
    TakeInAhead(convert);
    std::vector<const Artwork*> missing;
    std::set<Artwork::Key> seen;
    for (const Artwork* art : arts) {
      const Artwork::Key key = art->CacheKey();
      if (entries_.Contains(key) || StandInFor(*art, key) || !seen.insert(key).second) continue;
      if (std::optional<Raster> claimed = Claimed(key)) {
        Adopt(*art, std::move(*claimed), convert);
      } else {
        missing.push_back(art);
      }
    }
    if (missing.size() < 2) return;
    std::vector<Raster> rasters = RasterizeAll(missing);
    for (size_t i = 0; i < missing.size(); ++i) {
      // Each raster goes as soon as it has been converted, to keep the peak of memory low.
      Adopt(*missing[i], std::move(rasters[i]), convert);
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

  template <class Make>
  const Pixels& Keep(const Artwork::Key& key, const Artwork& art, Make&& make) {
    if (!entries_.Contains(key)) {
      ForgetStaleSizes();
      sizesOf_.emplace(std::get<0>(key), key);
    }
    return entries_.Get(key, art.Bytes() + kEntryOverhead, make).pixels;
  }

  template <class Convert>
  void Adopt(const Artwork& art, Raster raster, Convert& convert) {
    Keep(art.CacheKey(), art, [&] { return Entry{convert(std::move(raster)), art.bitmap}; });
  }

  // What a worker is drawing already is waited for rather than drawn a second time.
  std::optional<Raster> Claimed(const Artwork::Key& key) {
    if (!inbox_->Has(key)) return std::nullopt;
    return RunState<RasterAhead>().Claim(key, *inbox_);
  }

  Raster Drawn(const Artwork& art, const Artwork::Key& key) {
    std::optional<Raster> claimed = Claimed(key);
    return claimed ? std::move(*claimed) : art.Rasterize();
  }

  template <class Convert>
  void TakeInAhead(Convert& convert) {
    for (auto& [art, raster] : inbox_->TakeDone()) Adopt(art, std::move(raster), convert);
  }

  // For artwork at a passing size that is not cached: the cached size of the same picture or text
  // nearest to it in area.
  const Artwork::Key* StandInFor(const Artwork& art, const Artwork::Key& key) {
    if (!art.passing || entries_.Contains(key)) return nullptr;
    const Artwork::Key* nearest = nullptr;
    float nearestRatio = 0;
    const auto [first, last] = sizesOf_.equal_range(std::get<0>(key));
    for (auto size = first; size != last; ++size) {
      const Artwork::Key& other = size->second;
      if (!entries_.Contains(other)) continue;
      const float ratio = std::abs(std::log(Area(other) / (float(art.width) * art.height)));
      if (!nearest || ratio < nearestRatio) nearest = &other, nearestRatio = ratio;
    }
    return nearest;
  }

  static float Area(const Artwork::Key& key) { return float(std::get<2>(key)) * std::get<3>(key); }

  // The index of sizes learns of what the cache forgot only here, once it has grown to twice what
  // the cache holds.
  void ForgetStaleSizes() {
    if (sizesOf_.size() < 2 * entries_.Count() + kLeastSizesSwept) return;
    std::erase_if(sizesOf_, [&](const auto& size) { return !entries_.Contains(size.second); });
  }
  static constexpr size_t kLeastSizesSwept = 256;

  LruCache<Artwork::Key, Entry> entries_{kBudget};
  // The cached sizes of each picture or text, by its id.
  std::multimap<uint64_t, Artwork::Key> sizesOf_;
  std::shared_ptr<RasterAhead::Inbox> inbox_ = std::make_shared<RasterAhead::Inbox>();
};
