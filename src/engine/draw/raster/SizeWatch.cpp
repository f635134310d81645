#include "engine/draw/raster/SizeWatch.h"

#include <algorithm>

namespace {

constexpr float kSameSize = .01f;  // In pixels; turning a thing disturbs its size by less.

}  // namespace

void SizeWatch::BeginList() {
  std::ranges::sort(lists_.front(), {}, &Sighting::artworkId);
  std::ranges::rotate(lists_, lists_.end() - 1);
  lists_.front().clear();
}

// A list that shows the artwork, but not at this size, tells of a change. Sizes that it shows
// besides do not: the same picture may be drawn at two sizes in every frame, as a small icon on a
// button and a large one in a popup.
SizeWatch::Change SizeWatch::Watch(uint64_t artworkId, Vec2 size) {
  lists_.front().push_back({artworkId, size});
  bool same = false, other = false;
  for (auto list = lists_.begin() + 1; list != lists_.end(); ++list) {
    const auto sightings = std::ranges::equal_range(*list, artworkId, {}, &Sighting::artworkId);
    if (sightings.empty()) continue;
    const bool atThisSize = std::ranges::any_of(
        sightings, [&](const Sighting& old) { return glm::distance(old.size, size) < kSameSize; });
    (atThisSize ? same : other) = true;
  }
  // Settling counts too: the frame after it must be painted, to show the artwork at its own size.
  anyChanging_ = anyChanging_ || other;
  if (!other) return Change::kNone;
  return same ? Change::kSettling : Change::kChanging;
}
