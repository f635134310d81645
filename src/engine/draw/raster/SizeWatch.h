#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"

// Notices which pictures and texts are changing size from one painted list to the next, so that
// they are not rasterised afresh for every frame of a tween.
class SizeWatch {
 public:
  enum class Change {
    kNone,      // Seen at this size in each of the last few lists that show it, or not seen.
    kChanging,  // Seen in the last few lists, but never at this size in pixels.
    kSettling,  // Seen at this size in some of the last few lists, and in others not: it has just
                // stopped.
  };

  void BeginList();
  // How the artwork's size in pixels has been changing, over the last few lists.
  Change Watch(uint64_t artworkId, Vec2 size);
  // Whether anything was changing since the last call.
  bool TakeAnyChanging() { return std::exchange(anyChanging_, false); }

 private:
  struct Sighting {
    uint64_t artworkId;
    Vec2 size;
  };

  // The current list first; the others are sorted by id. A window paints several lists a frame.
  std::array<std::vector<Sighting>, 7> lists_;
  bool anyChanging_ = false;
};
