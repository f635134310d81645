/*
 * Paints marks in order onto a clear raster, with one cache of rasters kept in the run state.
 * Compose first has that cache filled for all the marks together, then clips and draws each mark
 * through the Draw overload for its shape. The artwork overloads fetch pixels with RasterOf, which
 * makes whatever the preparation left out.
 */
#include "engine/draw/raster/Compose.h"

#include <cairo.h>

#include "engine/base/RunState.h"
#include "engine/draw/raster/ArtworkCache.h"
#include "engine/draw/raster/CairoCanvas.h"
#include "engine/draw/raster/TriangleFill.h"

namespace {

void Trace(CairoCanvas& canvas, const Polygon& polygon) {
  for (const Vec2 point : polygon) cairo_line_to(canvas, point.x, point.y);
  cairo_close_path(canvas);
}

void ClipTo(CairoCanvas& canvas, const Polygon& polygon) {
  Trace(canvas, polygon);
  cairo_clip(canvas);
}

void Paint(CairoCanvas& canvas, const Raster& raster, const Affine& map, const Color& tint) {
  const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y,  map.yAxis.x,
                              map.yAxis.y, map.origin.x, map.origin.y};
  // Multiplies into the current matrix, so the shift that Compose has set for its area still
  // applies.
  cairo_transform(canvas, &matrix);
  std::optional<Raster> tinted;
  // Colour and alpha are applied apart: a tinted copy is made only when the colour isn't white,
  // and the alpha goes to the paint call. A plain fade thus copies no pixels.
  if (tint.WithAlpha(1) != Color()) tinted = raster.Tinted(tint);
  canvas.SetSource(tinted ? *tinted : raster);
  cairo_paint_with_alpha(canvas, tint.a);
}

void Draw(CairoCanvas& canvas, const PixelMark& mark, const Polygon& polygon) {
  Trace(canvas, polygon);
  canvas.SetColor(mark.tint);
  cairo_fill(canvas);
}

void Draw(CairoCanvas& canvas, const PixelMark& mark, const ArtworkStamp& stamp) {
  const Raster& raster = RasterOf(stamp.art);
  const Vec2 size(raster.width, raster.height);
  // A stand-in of another size is stretched over the artwork's pixels.
  const Affine map = size == stamp.art.Size()
                         ? stamp.toPixels
                         : stamp.toPixels * Affine::From(Vec2(0), 0, stamp.art.Size() / size);
  Paint(canvas, raster, map, mark.tint);
}

void Draw(CairoCanvas& canvas, const PixelMark& mark, const TriangleMesh& triangles) {
  const Raster* texture = triangles.art ? &RasterOf(*triangles.art) : nullptr;
  Paint(canvas, FillTriangles(triangles.vertices, texture, mark.bounds),
        {.origin = mark.bounds.min}, mark.tint);
}

}  // namespace

const Raster& RasterOf(const Artwork& art) {
  return RunState<ArtworkCache<Raster>>().Get(art, [](Raster raster) { return raster; });
}

void PrepareRasters(std::span<const PixelMark> marks) {
  RunState<ArtworkCache<Raster>>().Prepare(ArtworksOf(marks), [](Raster raster) { return raster; });
}

bool StandInWhileDrawn(std::span<PixelMark> marks) {
  return RunState<ArtworkCache<Raster>>().StandInWhileDrawn(EditableArtworksOf(marks),
                                                            [](Raster raster) { return raster; });
}

void RasterizeAhead(std::span<const PixelMark> marks) {
  RunState<ArtworkCache<Raster>>().Ahead(ArtworksOf(marks));
}

Raster Compose(std::span<const PixelMark> marks, Vec2 size) {
  return Compose(marks, Rect{Vec2(0), size});
}

Raster Compose(std::span<const PixelMark> marks, const Rect& area) {
  PrepareRasters(marks);
  Raster target(area.Size().x, area.Size().y);
  for (const PixelMark& mark : marks) {
    if (mark.bounds.Intersection(area).IsEmpty()) continue;
    // A context for each mark, since one that Cairo finds fault with draws nothing more.
    CairoCanvas canvas(target);
    // Marks are in the pixels of the whole target. With an area that starts at (100, 50), the
    // pixel (120, 60) lands on (20, 10).
    cairo_translate(canvas, -area.min.x, -area.min.y);
    // Cairo intersects successive clips, so the bounds, round corners and cutout all limit the
    // mark. They are set before Paint changes the matrix, since their points are in target pixels.
    ClipTo(canvas, RoundedOutline(mark.bounds, Vec2(0)));
    // The bounds already lie inside the clip's rectangle, so a clip without a radius needs no path
    // of its own.
    if (mark.clip.radius > 0) ClipTo(canvas, mark.ClipOutline());
    if (!mark.cutout.empty()) ClipTo(canvas, mark.cutout);
    std::visit([&](const auto& shape) { Draw(canvas, mark, shape); }, mark.shape);
  }
  return target;
}
