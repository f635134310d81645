#include "engine/draw/raster/PixelPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <new>
#include <span>

namespace {

struct Mapping {
  void* start = nullptr;
  size_t bytes = 0;  // Whole pages.
};

// Nothing here needs destroying, so a raster that outlives every other static can still be given
// back.
struct Spares {
  std::mutex lock;
  std::array<Mapping, 256> kept{};  // The oldest first.
  size_t count = 0;
  size_t bytes = 0;

  Mapping Remove(size_t index) {
    const Mapping mapping = kept[index];
    std::copy(kept.begin() + index + 1, kept.begin() + count, kept.begin() + index);
    --count;
    bytes -= mapping.bytes;
    return mapping;
  }

  // Joins the pages to a spare that they continue or that continues them, else keeps them apart.
  void Add(const Mapping& given) {
    bytes += given.bytes;
    auto* const start = static_cast<char*>(given.start);
    for (Mapping& spare : std::span(kept.data(), count)) {
      auto* const spareStart = static_cast<char*>(spare.start);
      if (spareStart + spare.bytes == start || start + given.bytes == spareStart) {
        spare = {std::min(spareStart, start), spare.bytes + given.bytes};
        return;
      }
    }
    kept[count++] = given;
  }

  // The first `wanted` bytes of the spare at `index`, which keeps the rest.
  Mapping Cut(size_t index, size_t wanted) {
    Mapping& spare = kept[index];
    if (spare.bytes <= wanted) return Remove(index);
    const Mapping head{spare.start, wanted};
    spare.start = static_cast<char*>(spare.start) + wanted;
    spare.bytes -= wanted;
    bytes -= wanted;
    return head;
  }

  // The smallest spare of at least `wanted` bytes, else the largest.
  size_t Best(size_t wanted) const {
    size_t best = Largest();
    for (size_t i = 0; i < count; ++i) {
      if (kept[i].bytes >= wanted && kept[i].bytes < kept[best].bytes) best = i;
    }
    return best;
  }

  size_t Largest() const {
    return std::ranges::max_element(kept.begin(), kept.begin() + count, {}, &Mapping::bytes) -
           kept.begin();
  }
};

constinit Spares spares;

size_t WholePages(size_t bytes) {
  static const size_t page = sysconf(_SC_PAGESIZE);
  return (bytes + page - 1) / page * page;
}

void* Map(size_t bytes) {
  void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) throw std::bad_alloc();
  return start;
}

// Pages of a spare go where a fresh mapping's would be, so that they need not be touched anew.
void MoveInto(char* to, const Mapping& spare) {
  if (mremap(spare.start, spare.bytes, spare.bytes, MREMAP_MAYMOVE | MREMAP_FIXED, to) ==
      MAP_FAILED) {
    munmap(spare.start, spare.bytes);  // The fresh pages at `to` stay.
  }
}

// A raster's pages from the spares, split from one that is large enough, else gathered from the
// largest ones into a fresh mapping. Only what the spares lack is fresh.
void* FromSpares(size_t bytes) {
  if (spares.count == 0) return Map(bytes);
  const size_t best = spares.Best(bytes);
  if (spares.kept[best].bytes >= bytes) return spares.Cut(best, bytes).start;
  auto* start = static_cast<char*>(Map(bytes));
  for (size_t filled = 0; spares.count > 0 && filled < bytes;) {
    const Mapping spare = spares.Cut(spares.Largest(), bytes - filled);
    MoveInto(start + filled, spare);
    filled += spare.bytes;
  }
  return start;
}

}  // namespace

void* PixelPages::Take(size_t bytes) {
  if (bytes < kLeastKeptApart) return ::operator new(bytes);
  bytes = WholePages(bytes);
  const std::lock_guard lock(spares.lock);
  return FromSpares(bytes);
}

void PixelPages::Give(void* memory, size_t bytes) {
  if (bytes < kLeastKeptApart) return ::operator delete(memory);
  bytes = WholePages(bytes);
  if (bytes > kMostSpare) {
    munmap(memory, bytes);
    return;
  }
  const std::lock_guard lock(spares.lock);
  while (spares.count == spares.kept.size() || spares.bytes + bytes > kMostSpare) {
    const Mapping oldest = spares.Remove(0);
    munmap(oldest.start, oldest.bytes);
  }
  spares.Add({memory, bytes});
}

size_t PixelPages::SpareBytes() {
  const std::lock_guard lock(spares.lock);
  return spares.bytes;
}
