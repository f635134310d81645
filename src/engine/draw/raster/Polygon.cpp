/*
 * Builds outlines as lists of points and turns them into triangles whose edges fade to
 * transparent, which makes them look smooth. SmoothTriangles first passes an outline, such as one
 * from RoundedOutline, through WithoutRepeats, since OutwardSteps needs a direction for each edge.
 * Shapes that are triangles already go to AddSmoothRim or TrimTriangles instead. Apart from the
 * table of corner directions, nothing is kept between calls.
 */
#include "engine/draw/raster/Polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

constexpr float kSamePoint = .01f;  // In pixels.
constexpr int kMostCornerSteps = 128;

// Unit vectors from 0 to 90 degrees in `steps` equal steps. Outlines of boxes and clips are made
// anew for every frame, and working out their corners' sines and cosines each time was several
// per cent of all the work of the frames.
const std::vector<Vec2>& QuarterTurn(int steps) {
  // Filled once, by the first call, while other threads that arrive meanwhile wait; the references
  // handed out stay valid because the table never changes afterwards.
  static const auto turns = [] {
    std::array<std::vector<Vec2>, kMostCornerSteps + 1> turns;
    for (int count = 0; count <= kMostCornerSteps; ++count) {
      for (int step = 0; step <= count; ++step) {
        // With zero steps the divisor is one, which leaves the single direction (1, 0), so a
        // square corner still gets its one point.
        turns[count].push_back(Rotated({1, 0}, 90.f * step / std::max(1, count)));
      }
    }
    return turns;
  }();
  return turns.at(steps);
}

Vec2 RightOf(Vec2 from, Vec2 to) { return Normalized({to.y - from.y, from.x - to.x}); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

MeshVertex Faded(MeshVertex vertex, Vec2 offset) {
  vertex.position += offset;
  vertex.color.a = 0;
  return vertex;
}

// Merges neighbours that nearly coincide, the last and first included, because the edge between
// them would have no usable direction. Rounded outlines bring such pairs where two corner arcs
// meet.
Polygon WithoutRepeats(Polygon polygon) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePoint; };
  polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
  if (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();
  return polygon;
}

// For each corner, the step that moves both of its edges outwards by one.
std::vector<Vec2> OutwardSteps(const Polygon& polygon) {
  const size_t count = polygon.size();
  float area = 0;
  for (size_t i = 2; i < count; ++i) {
    // Sums to twice the signed area, whose sign tells which way round the outline runs and so
    // whether RightOf points out of it or into it.
    area += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  }
  std::vector<Vec2> steps;
  for (size_t i = 0; i < count; ++i) {
    // The sum of both normals over one plus their dot product reaches exactly one along each
    // normal: for (1, 0) and (0, 1) it is (1, 1).
    const Vec2 before = RightOf(polygon[(i + count - 1) % count], polygon[i]);
    const Vec2 after = RightOf(polygon[i], polygon[(i + 1) % count]);
    // The limit keeps a sharp corner from growing a spike.
    const Vec2 step = (before + after) / std::max(.05f, 1 + glm::dot(before, after));
    steps.push_back(area > 0 ? step : -step);
  }
  return steps;
}

// The part of a convex shape whose coordinate `axis` lies on the `side` (1 or -1) of `limit`.
std::vector<MeshVertex> KeepSide(const std::vector<MeshVertex>& shape, int axis, float limit,
                                 float side) {
  std::vector<MeshVertex> kept;
  for (size_t i = 0; i < shape.size(); ++i) {
    const MeshVertex &a = shape[i], &b = shape[(i + 1) % shape.size()];
    // Depths are positive on the kept side, and a point on the limit counts as kept.
    const float depthA = (a.position[axis] - limit) * side,
                depthB = (b.position[axis] - limit) * side;
    if (depthA >= 0) kept.push_back(a);
    if ((depthA >= 0) == (depthB >= 0)) continue;
    // The depths differ in sign here, so the divisor is not zero. With a limit of 10 and side 1,
    // ends at 6 and 14 have depths -4 and 4, so t is .5.
    const float t = depthA / (depthA - depthB);
    kept.push_back(
        {.position = glm::mix(a.position, b.position, t), .color = Lerp(a.color, b.color, t)});
  }
  return kept;
}

}  // namespace

Polygon RoundedOutline(const Rect& rect, Vec2 radii, const Affine& toPixels) {
  // The larger radius in pixels sets the steps for both axes: 16 gives 10 steps and 11 points a
  // corner, and 0 gives the plain four corners.
  const float radius =
      std::max(glm::length(toPixels.xAxis) * radii.x, glm::length(toPixels.yAxis) * radii.y);
  // So many steps keep a quarter circle within a twentieth of a pixel.
  const int steps = std::min(float(kMostCornerSteps), std::ceil(2.5f * std::sqrt(radius)));
  const Rect centres = rect.Grown(-radii);
  const Vec2 corners[] = {
      centres.max, {centres.min.x, centres.max.y}, centres.min, {centres.max.x, centres.min.y}};
  Polygon outline;
  outline.reserve(4 * (steps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    for (Vec2 direction : QuarterTurn(steps)) {
      // Each corner turns the first quarter by another 90 degrees, in step with the order of
      // `corners`. The radii are applied after the turn, so that each stays with its own axis.
      for (int turn = 0; turn < corner; ++turn) direction = {-direction.y, direction.x};
      outline.push_back(toPixels.Point(corners[corner] + direction * radii));
    }
  }
  return outline;
}

Rect BoundsOf(std::span<const Vec2> points) {
  // Inside out, so that the first point replaces both ends; without points it is returned like
  // this.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 p : points) bounds = Enclosing(bounds, {p, p});
  return bounds;
}

Rect Enclosing(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::vector<MeshVertex> SmoothTriangles(const Polygon& polygon, const Color& color) {
  const Polygon corners = WithoutRepeats(polygon);
  if (corners.size() < 3) return {};
  const std::vector<Vec2> outward = OutwardSteps(corners);
  // The inner ring lies half a step inside the outline and the outer one half a step outside,
  // which centres a fade one pixel wide on the true edge.
  const auto inner = [&](size_t i) {
    return MeshVertex{.position = corners[i] - outward[i] / 2.f, .color = color};
  };
  const auto outer = [&](size_t i) { return Faded(inner(i), outward[i]); };
  std::vector<MeshVertex> triangles;
  for (size_t i = 0; i < corners.size(); ++i) {
    const size_t next = (i + 1) % corners.size();
    // The fan skips the two edges that touch corner 0, whose triangles would be flat.
    if (i > 0 && next > 0) triangles.insert(triangles.end(), {inner(0), inner(i), inner(next)});
    triangles.insert(triangles.end(),
                     {inner(i), outer(i), outer(next), inner(i), outer(next), inner(next)});
  }
  return triangles;
}

void AddSmoothRim(std::vector<MeshVertex>& triangles) {
  // The next corner within the same triangle, so 5 leads back to 3. The vertices must therefore
  // come in whole triangles.
  const auto next = [](size_t i) { return i - i % 3 + (i + 1) % 3; };
  const auto edgeFrom = [&](size_t i) {
    const Vec2 a = glm::round(triangles[i].position / kSamePoint);
    const Vec2 b = glm::round(triangles[next(i)].position / kSamePoint);
    // Ordering the ends gives an edge the same key from both of its triangles, even if they run
    // along it in opposite directions.
    return std::min(std::array{a.x, a.y, b.x, b.y}, std::array{b.x, b.y, a.x, a.y});
  };
  // Taken before the rim is appended, so that the rim's own triangles get no rim.
  const size_t count = triangles.size();
  std::map<std::array<float, 4>, int> uses;
  for (size_t i = 0; i < count; ++i) ++uses[edgeFrom(i)];
  for (size_t i = 0; i < count; ++i) {
    if (uses[edgeFrom(i)] > 1) continue;
    // Copies, since the insertion below may move the vertices.
    const MeshVertex a = triangles[i], b = triangles[next(i)];
    Vec2 outward = RightOf(a.position, b.position);
    // The triangle's third corner lies on the inner side, so a normal that leans towards it is
    // turned round, whichever way the triangle winds.
    if (glm::dot(outward, triangles[next(next(i))].position - a.position) > 0) outward = -outward;
    triangles.insert(triangles.end(),
                     {a, Faded(a, outward), Faded(b, outward), a, Faded(b, outward), b});
  }
}

std::vector<MeshVertex> TrimTriangles(std::span<const MeshVertex> triangles, const Rect& rect) {
  std::vector<MeshVertex> trimmed;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::vector<MeshVertex> shape{triangles[i], triangles[i + 1], triangles[i + 2]};
    for (const int axis : {0, 1}) {
      shape = KeepSide(KeepSide(shape, axis, rect.min[axis], 1), axis, rect.max[axis], -1);
    }
    // Cutting leaves the shape convex, so a fan covers it; one with fewer than three corners left
    // adds nothing.
    for (size_t j = 2; j < shape.size(); ++j) {
      trimmed.insert(trimmed.end(), {shape[0], shape[j - 1], shape[j]});
    }
  }
  return trimmed;
}
