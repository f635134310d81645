#include "engine/draw/raster/RasterizeAll.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// More rarely pays: a level's first frame seldom brings more pictures than this many threads share.
constexpr size_t kMostThreads = 8;
// In bytes: blocks as large as this come from pages of their own rather than the heap.
constexpr int kLeastMappedBlock = 1 << 20;

// What a worker draws: one picture's document serves one thread at a time.
const void* DrawingOf(const Artwork& art) {
  return art.picture ? static_cast<const void*>(art.picture) : art.text.get();
}

struct Share {
  std::vector<size_t> indices;  // Into the artworks.
  size_t bytes = 0;             // Of all its rasters.
};

// Groups the artworks by picture or text, and deals the groups out, the largest first, each to the
// share with the fewest bytes so far.
std::vector<Share> SharesOfDrawings(std::span<const Artwork* const> arts) {
  std::map<const void*, Share> byDrawing;
  for (size_t i = 0; i < arts.size(); ++i) {
    if (arts[i]->bitmap) continue;
    Share& group = byDrawing[DrawingOf(*arts[i])];
    group.indices.push_back(i);
    group.bytes += arts[i]->Bytes();
  }
  std::vector<Share> groups;
  for (auto& [drawing, group] : byDrawing) groups.push_back(std::move(group));
  std::ranges::sort(groups, std::greater{}, &Share::bytes);

  const size_t threads = std::min(
      {groups.size(), kMostThreads, size_t(std::max(1u, std::thread::hardware_concurrency()))});
  std::vector<Share> shares(threads);
  for (Share& group : groups) {
    Share& lightest = *std::ranges::min_element(shares, {}, &Share::bytes);
    lightest.indices.insert(lightest.indices.end(), group.indices.begin(), group.indices.end());
    lightest.bytes += group.bytes;
  }
  return shares;
}

// The workers' largest passing needs are the drawing library's layers, of up to a screen's pixels.
// In the heap, the few of them that happened to be drawn at once left it a little larger each
// time; mapped, they are few enough to cost a level's start nothing that shows. Set as the program
// loads, since the heap would otherwise raise this bound by itself to the largest block that it
// has given back, and lay out what it keeps accordingly.
[[maybe_unused]] const bool largeBlocksApart = mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);

}  // namespace

std::vector<Raster> RasterizeAll(std::span<const Artwork* const> arts) {
  // The workers' passing needs would otherwise each leave a heap of its own behind, megabytes of
  // memory that only they could use again. Sharing one costs them little waiting.
  [[maybe_unused]] static const bool sharedHeap = mallopt(M_ARENA_MAX, 1);
  // Pixels from the heap are found here, so that they come from this thread's, to which they
  // will return. Those kept apart from it, megabytes to clear for a level's first frame, are found
  // by the workers that draw them.
  std::vector<std::optional<Raster>> rasters(arts.size());
  for (size_t i = 0; i < arts.size(); ++i) {
    if (arts[i]->bitmap || arts[i]->Bytes() >= PixelPages::kLeastKeptApart) continue;
    rasters[i].emplace(arts[i]->width, arts[i]->height);
  }

  std::exception_ptr failure;
  std::mutex failureLock;
  const auto draw = [&](const std::vector<size_t>& indices) {
    try {
      for (const size_t i : indices) {
        if (rasters[i]) {
          arts[i]->DrawOnto(*rasters[i]);
        } else {
          rasters[i] = arts[i]->Rasterize();
        }
      }
    } catch (...) {
      const std::lock_guard lock(failureLock);
      if (!failure) failure = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> workers;
    for (const Share& share : SharesOfDrawings(arts)) workers.emplace_back(draw, share.indices);
    std::vector<size_t> bitmaps;
    for (size_t i = 0; i < arts.size(); ++i) {
      if (arts[i]->bitmap) bitmaps.push_back(i);
    }
    draw(bitmaps);
  }
  if (failure) std::rethrow_exception(failure);

  std::vector<Raster> drawn;
  drawn.reserve(arts.size());
  for (std::optional<Raster>& raster : rasters) drawn.push_back(std::move(*raster));
  return drawn;
}
