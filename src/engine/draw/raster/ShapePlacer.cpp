#include "engine/draw/raster/ShapePlacer.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/raster/SizeWatch.h"
#include "engine/resources/Picture.h"
#include "engine/text/ShapedText.h"

namespace {

// Larger artwork is rasterised smaller and stretched. Every GPU takes textures of this size.
constexpr float kLongestSide = 4000;
constexpr float kMostPixels = 6e6;
constexpr float kRoundingNoise = .01f;  // In pixels.

// The nearest power of the square root of two, so that a draft is shrunk or stretched by at most a
// fifth. Rounding up instead would make a popup that overshoots its size as it opens rasterise all
// its pictures at nearly twice their pixels, for the few frames of the overshoot.
float DraftScale(float scale) { return std::exp2(std::round(2 * std::log2(scale)) / 2); }

// Drops the noise of turning and moving, which would make each frame's scale a new cache key.
float Steadied(float scale) {
  int exponent = 0;
  const float fraction = std::frexp(scale, &exponent);
  return std::ldexp(std::round(fraction * 4096), exponent - 12);
}

// Rounds up, so that pictures that meet leave no gap.
Vec2 WholePixels(Vec2 size) { return glm::max(Vec2(1), glm::ceil(size - kRoundingNoise)); }

// How many of the mesh's units its whole texture would span.
Vec2 TextureSpan(const std::vector<MeshVertex>& vertices) {
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const MeshVertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
    const Affine uv{b.uv - a.uv, c.uv - a.uv};
    const Affine span = Affine{b.position - a.position, c.position - a.position} * uv.Inverse();
    if (!span.IsFlat()) return {glm::length(span.xAxis), glm::length(span.yAxis)};
  }
  return Vec2(1);
}

}  // namespace

ShapePlacer::ShapePlacer(const Affine& toPixels, SizeWatch* watch)
    : toPixels_(toPixels),
      scale_(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)),
      upright_(std::abs(toPixels.xAxis.y) / scale_.x + std::abs(toPixels.yAxis.x) / scale_.y <
               1e-5f),
      watch_(watch) {}

ShapePlacer::Resolution ShapePlacer::ResolutionFor(uint64_t artworkId, Vec2 sizeInUnits) const {
  const SizeWatch::Change change =
      watch_ ? watch_->Watch(artworkId, sizeInUnits * scale_) : SizeWatch::Change::kNone;
  const bool changing = change == SizeWatch::Change::kChanging;
  const bool passing = change != SizeWatch::Change::kNone;
  const Vec2 scale = changing ? Vec2(DraftScale(scale_.x), DraftScale(scale_.y)) : scale_;
  const Vec2 size = sizeInUnits * scale;
  const float excess =
      std::max(std::max(size.x, size.y) / kLongestSide, std::sqrt(size.x * size.y / kMostPixels));
  if (excess > 1) return {scale / excess, false, passing};
  return {scale, upright_ && !changing, passing};
}

ArtworkStamp ShapePlacer::Place(Artwork art, Vec2 topLeft, const Resolution& resolution) const {
  art.passing = resolution.passing;
  const Vec2 unitsPerPixel = Vec2(1, -1) / resolution.pixelsPerUnit;
  Affine map = toPixels_ * Affine::From(topLeft - art.origin * unitsPerPixel, 0, unitsPerPixel);
  if (resolution.onPixels) {
    const Vec2 middle = art.Size() / 2.f, flip = glm::sign(Vec2(map.xAxis.x, map.yAxis.y));
    map = Affine::From(glm::round(map.Point(middle) - middle * flip + kRoundingNoise), 0, flip);
  }
  return {std::move(art), map};
}

ShapePlacer::Shape ShapePlacer::operator()(const BoxShape& box) const {
  if (box.rect.IsEmpty()) return {};
  if (upright_ && !(box.radius > 0)) {
    // On whole pixels, boxes that meet show no seam.
    const Rect exact = toPixels_.Bounds(box.rect);
    const Vec2 corner = glm::round(exact.min);
    const Vec2 least = glm::min(exact.Size(), 1.f);
    return RoundedOutline({corner, glm::max(glm::round(exact.max), corner + least)}, Vec2(0));
  }
  const Vec2 half = box.rect.Size() / 2.f;
  const float radius = std::min({std::max(0.f, box.radius), half.x, half.y});
  return RoundedOutline(box.rect, Vec2(radius), toPixels_);
}

ShapePlacer::Shape ShapePlacer::operator()(const EllipseShape& ellipse) const {
  if (ellipse.rect.IsEmpty()) return {};
  return RoundedOutline(ellipse.rect, ellipse.rect.Size() / 2.f, toPixels_);
}

ShapePlacer::Shape ShapePlacer::operator()(const PictureShape& picture) const {
  const Vec2 size = picture.rect.Size();
  if (!picture.sprite || picture.rect.IsEmpty() || !std::isfinite(size.x * size.y)) return {};
  Resolution resolution = ResolutionFor(picture.sprite.Data()->Id(), size);
  const Vec2 pixels = WholePixels(size * resolution.pixelsPerUnit);
  resolution.pixelsPerUnit = pixels / size;
  // Corners keep their shape when there is no room for them.
  const float border = std::max(0.f, picture.border);
  const Vec2 rim = std::min({border, size.x / 2, size.y / 2}) * resolution.pixelsPerUnit;
  return Place(Artwork::OfPicture(*picture.sprite.Data(), pixels, border, rim),
               {picture.rect.min.x, picture.rect.max.y}, resolution);
}

ShapePlacer::Shape ShapePlacer::operator()(const TextShape& text) const {
  auto shaped = std::static_pointer_cast<const ShapedText>(text.layout);
  if (!shaped || shaped->Ink().IsEmpty()) return {};
  Resolution resolution = ResolutionFor(shaped->Id(), shaped->Ink().Size());
  Vec2& scale = resolution.pixelsPerUnit;
  scale = {Steadied(scale.x), Steadied(scale.y)};
  return Place(Artwork::OfText(std::move(shaped), scale), text.topLeft, resolution);
}

ShapePlacer::Shape ShapePlacer::operator()(const MeshShape& mesh) const {
  TriangleMesh triangles{mesh.vertices};
  triangles.vertices.resize(mesh.vertices.size() / 3 * 3);
  for (MeshVertex& vertex : triangles.vertices) {
    vertex.position = toPixels_.Point(vertex.position);
    if (!std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y))
      return {};
  }
  if (mesh.bitmap) {
    // Its maker, the developer panel, has smoothed it already.
    if (mesh.bitmap->rgba.empty()) return {};
    triangles.art = Artwork::OfBitmap(mesh.bitmap);
    return triangles;
  }
  if (const Picture* picture = mesh.sprite.Data()) {
    const Vec2 span = TextureSpan(mesh.vertices);
    const Resolution resolution = ResolutionFor(picture->Id(), span);
    const Vec2 pixels = WholePixels(span * resolution.pixelsPerUnit);
    Artwork& art = triangles.art.emplace(Artwork::OfPicture(*picture, pixels));
    art.passing = resolution.passing;
    for (MeshVertex& vertex : triangles.vertices) {
      vertex.uv = (art.origin + vertex.uv * pixels) / art.Size();
    }
  }
  AddSmoothRim(triangles.vertices);
  return triangles;
}
