/*
 * Converts a frame's items into marks in target pixels with y down, dropping those that cannot
 * show. MarksOf builds the transform from screen to pixels and runs the background and then each
 * item through MarkOf, which places the shape, works out clip and bounds, and maps the cutout. The
 * artwork lists point into the marks themselves, so they hold only while the marks stay where they
 * are.
 */
#include "engine/draw/raster/PixelMark.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/raster/ShapePlacer.h"

namespace {

// In pixels. Cairo's coordinates overflow not far beyond.
constexpr float kFarthest = 1e6;
// The least alpha that can change a pixel. A fade begins below it.
constexpr float kFaintest = .5f / 255;

Rect Extent(const Polygon& polygon) { return BoundsOf(polygon); }

Rect Extent(const ArtworkStamp& stamp) {
  return stamp.toPixels.Bounds({Vec2(0), stamp.art.Size()});
}

Rect Extent(const TriangleMesh& triangles) {
  std::vector<Vec2> points;
  for (const MeshVertex& vertex : triangles.vertices) points.push_back(vertex.position);
  return BoundsOf(points);
}

// False too for what is not a number.
bool IsInReach(Vec2 point) { return std::abs(point.x) + std::abs(point.y) < kFarthest; }

// True if the bounds leave the straight part of the clip both across and down. For a clip from 0
// to 100 with radius 10, that part is 10 to 90: bounds of 0 to 50 across and 20 to 80 down touch a
// side but no corner.
bool ReachesCorner(const Rect& bounds, const DrawClip& clip) {
  const Rect straight = clip.rect.Grown(Vec2(-clip.radius));
  return (bounds.min.x < straight.min.x || bounds.max.x > straight.max.x) &&
         (bounds.min.y < straight.min.y || bounds.max.y > straight.max.y);
}

DrawClip ClipInPixels(const DrawClip& clip, const Affine& screenToPixels) {
  const Rect exact = screenToPixels.Bounds(clip.rect);
  const Rect rect{glm::round(exact.min), glm::round(exact.max)};
  const Vec2 half = rect.Size() / 2.f;
  // The radius scales with the clip but stays within half of each side: 30 at scale 0.5 is 15,
  // which a clip of 40 by 20 pixels limits to 10.
  return {rect, std::min({std::max(0.f, clip.radius) * screenToPixels.xAxis.x, half.x, half.y})};
}

std::optional<PixelMark> MarkOf(const DrawItem& item, const Affine& screenToPixels,
                                const Rect& target, SizeWatch* watch) {
  const Affine toPixels = screenToPixels * item.toScreen;
  // Written as a negated comparison so that an alpha that is not a number is dropped too.
  if (!(item.tint.a >= kFaintest) || toPixels.IsFlat() || !IsInReach(toPixels.origin) ||
      !IsInReach(toPixels.xAxis) || !IsInReach(toPixels.yAxis) ||
      (item.clip && item.clip->rect.IsEmpty())) {
    return std::nullopt;
  }
  const ShapePlacer placer(toPixels, watch);
  PixelMark mark{.shape = std::visit(placer, item.shape), .tint = item.tint};
  const Rect extent = std::visit([](const auto& shape) { return Extent(shape); }, mark.shape);
  // Checked again after placing, since a large shape can go out of reach on modest axes: a scale
  // of 1000 on a width of 5000 gives 5,000,000.
  if (!IsInReach(extent.min) || !IsInReach(extent.max)) return std::nullopt;

  mark.clip = item.clip ? ClipInPixels(*item.clip, screenToPixels) : DrawClip{target};
  // The half pixel leaves room for smoothed edges: an extent from 10.2 to 19.8 becomes 9 to 21.
  mark.bounds = Rect{glm::floor(extent.min - .5f), glm::ceil(extent.max + .5f)}
                    .Intersection(mark.clip.rect)
                    .Intersection(target);
  if (mark.bounds.IsEmpty()) return std::nullopt;
  if (!ReachesCorner(mark.bounds, mark.clip)) mark.clip.radius = 0;
  for (const Vec2 point : item.cutout) mark.cutout.push_back(toPixels.Point(point));
  return mark;
}

template <class Art, class Mark>
std::vector<Art*> ArtworksIn(std::span<Mark> marks) {
  std::vector<Art*> arts;
  for (Mark& mark : marks) {
    if (Art* art = mark.Art()) arts.push_back(art);
  }
  return arts;
}

}  // namespace

const Artwork* PixelMark::Art() const {
  if (const auto* stamp = std::get_if<ArtworkStamp>(&shape)) return &stamp->art;
  const auto* triangles = std::get_if<TriangleMesh>(&shape);
  return triangles && triangles->art ? &*triangles->art : nullptr;
}

std::vector<PixelMark> MarksOf(const DrawList& frame, Vec2 size, SizeWatch* watch) {
  const Rect target{Vec2(0), size}, screen{Vec2(0), frame.screenSize};
  if (target.IsEmpty() || screen.IsEmpty()) return {};
  // Flips y: with a screen 200 high on 100 pixels, y = 200 maps to 100 - 200 * 0.5 = 0, the top
  // row.
  const Affine screenToPixels = Affine::From({0, size.y}, 0, size / screen.max * Vec2(1, -1));
  std::vector<PixelMark> marks;
  const auto add = [&](const DrawItem& item) {
    if (auto mark = MarkOf(item, screenToPixels, target, watch)) marks.push_back(std::move(*mark));
  };
  add({.shape = BoxShape{screen}, .tint = frame.background});
  for (const DrawItem& item : frame.items) add(item);
  return marks;
}

std::vector<PixelMark> MarksAhead(const DrawList& frame, Vec2 size) {
  if (frame.ahead.empty()) return {};
  // No watch is passed, so these marks get their exact sizes.
  return MarksOf({.screenSize = frame.screenSize, .items = frame.ahead}, size);
}

std::vector<const Artwork*> ArtworksOf(std::span<const PixelMark> marks) {
  return ArtworksIn<const Artwork>(marks);
}

std::vector<Artwork*> EditableArtworksOf(std::span<PixelMark> marks) {
  return ArtworksIn<Artwork>(marks);
}
