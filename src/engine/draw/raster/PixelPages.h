#pragma once

#include <cstddef>

// Memory for the pixels of rasters, with the large ones kept apart from the heap. Pictures of many
// sizes come and go with every level; in the heap they left holes that smaller blocks settled in,
// so that the heap grew from level to level although what it held did not. Pages that a large
// raster gives back are kept to serve the next ones, so that a new level seldom has to touch fresh
// pages, which would cost it a fault for each.
namespace PixelPages {

// Below this many bytes a raster comes from the heap, where it leaves holes too small to matter.
inline constexpr size_t kLeastKeptApart = 16 << 10;
// The most bytes of given back pages kept for later rasters: about what a busy level brings.
inline constexpr size_t kMostSpare = 32 << 20;

void* Take(size_t bytes);
// `bytes` is what Take was asked for.
void Give(void* memory, size_t bytes);

// Of pages given back and kept for the next rasters.
size_t SpareBytes();

}  // namespace PixelPages

template <class T>
struct PixelAllocator {
  using value_type = T;

  PixelAllocator() = default;
  template <class U>
  explicit PixelAllocator(const PixelAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(PixelPages::Take(count * sizeof(T))); }
  void deallocate(T* memory, size_t count) { PixelPages::Give(memory, count * sizeof(T)); }

  bool operator==(const PixelAllocator&) const = default;
};
