#include "engine/window/paint/ChangedAreas.h"

#include <algorithm>

namespace {

// Beyond this many, painting them one by one costs more than painting what encloses them.
constexpr size_t kMostAreas = 6;

// Artwork that is passing may have been painted from a stand-in, and the same at rest never is.
bool SameArt(const Artwork& a, const Artwork& b) {
  return a.CacheKey() == b.CacheKey() && a.passing == b.passing;
}

bool SameShape(const ArtworkStamp& a, const ArtworkStamp& b) {
  return a.toPixels == b.toPixels && SameArt(a.art, b.art);
}

bool SameShape(const TriangleMesh& a, const TriangleMesh& b) {
  if (a.art.has_value() != b.art.has_value() || a.vertices != b.vertices) return false;
  return !a.art || SameArt(*a.art, *b.art);
}

bool SameShape(const Polygon& a, const Polygon& b) { return a == b; }

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

// Merges `area` into `areas`, so that none of them overlap.
void Add(std::vector<Rect>& areas, Rect area) {
  if (area.IsEmpty()) return;
  for (auto it = areas.begin(); it != areas.end();) {
    if (Overlap(*it, area)) {
      area = Enclosing(area, *it);
      areas.erase(it);
      it = areas.begin();  // The larger area may now meet one already passed.
    } else {
      ++it;
    }
  }
  areas.push_back(area);
}

}  // namespace

bool SameMark(const PixelMark& a, const PixelMark& b) {
  if (a.bounds != b.bounds || a.tint != b.tint || a.clip != b.clip || a.cutout != b.cutout) {
    return false;
  }
  if (a.shape.index() != b.shape.index()) return false;
  return std::visit(
      [&](const auto& shape) {
        return SameShape(shape, std::get<std::decay_t<decltype(shape)>>(b.shape));
      },
      a.shape);
}

std::vector<Rect> ChangedAreas(std::span<const PixelMark> before,
                               std::span<const PixelMark> after) {
  std::vector<Rect> areas;
  const auto differ = [&](const PixelMark& a, const PixelMark& b) {
    if (SameMark(a, b)) return;
    Add(areas, a.bounds);
    Add(areas, b.bounds);
  };
  if (before.size() == after.size()) {
    // Most often the same things, some of them moved or changed.
    for (size_t i = 0; i < before.size(); ++i) differ(before[i], after[i]);
  } else {
    // Something came or went: what lies between the alike beginnings and endings differs.
    size_t head = 0, tail = 0;
    const size_t shorter = std::min(before.size(), after.size());
    while (head < shorter && SameMark(before[head], after[head])) ++head;
    while (tail < shorter - head &&
           SameMark(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) {
      ++tail;
    }
    for (const PixelMark& mark : before.subspan(head, before.size() - head - tail)) {
      Add(areas, mark.bounds);
    }
    for (const PixelMark& mark : after.subspan(head, after.size() - head - tail)) {
      Add(areas, mark.bounds);
    }
  }
  if (areas.size() > kMostAreas) {
    Rect all = areas.front();
    for (const Rect& area : areas) all = Enclosing(all, area);
    areas = {all};
  }
  return areas;
}
