#include "engine/window/paint/HiddenMarks.h"

#include <algorithm>
#include <array>

namespace {

// In pixels. A polygon fades out over a pixel across its edge, so only what lies at least this far
// inside it is wholly covered.
constexpr float kFadedEdge = 1;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// +1 or -1 if the polygon turns only that way round, else 0.
int ConvexTurn(const Polygon& polygon) {
  int turn = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float bend = Cross(b - a, polygon[(i + 2) % polygon.size()] - b);
    if (bend == 0) continue;
    const int sign = bend > 0 ? 1 : -1;
    if (turn != 0 && sign != turn) return 0;
    turn = sign;
  }
  return turn;
}

// Whether every point lies inside the polygon, at least kFadedEdge from each of its edges. Being
// convex, it then holds all that lies between them too.
bool HoldsWellInside(const Polygon& polygon, std::span<const Vec2> points) {
  const int turn = ConvexTurn(polygon);
  if (turn == 0) return false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], edge = polygon[(i + 1) % polygon.size()] - a;
    const float length = glm::length(edge);
    if (length == 0) continue;
    for (const Vec2 point : points) {
      if (Cross(edge, point - a) * float(turn) < kFadedEdge * length) return false;
    }
  }
  return true;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

bool Covers(const PixelMark& mark, const Rect& inside) {
  const Polygon* polygon = std::get_if<Polygon>(&mark.shape);
  if (!polygon || mark.tint.a < 1 || !mark.cutout.empty() || mark.clip.radius > 0) return false;
  if (!Holds(mark.clip.rect, inside)) return false;
  const std::array corners{inside.min, Vec2(inside.max.x, inside.min.y), inside.max,
                           Vec2(inside.min.x, inside.max.y)};
  return HoldsWellInside(*polygon, corners);
}

}  // namespace

void DropHiddenMarks(std::vector<PixelMark>& marks, Vec2 size) {
  const Rect inside{Vec2(kFadedEdge), size - kFadedEdge};
  const auto cover = std::find_if(marks.rbegin(), marks.rend(),
                                  [&](const PixelMark& mark) { return Covers(mark, inside); });
  if (cover == marks.rend()) return;
  const auto end = std::prev(cover.base());
  marks.erase(std::remove_if(marks.begin(), end,
                             [&](const PixelMark& mark) { return Holds(inside, mark.bounds); }),
              end);
}
