/*
 * Draws frames to pixels and converts bitmaps to and from PNG bytes in memory. Render and WarmUp
 * both turn the frame into marks at the same rounded size, so artwork that WarmUp leaves in the
 * shared raster cache can be found there by a later Render. The PNG functions pass their bytes
 * through two small Cairo stream callbacks.
 */
#include "engine/draw/Screenshot.h"

#include <cairo.h>

#include <stdexcept>

#include "engine/base/Owned.h"
#include "engine/draw/raster/CairoCanvas.h"
#include "engine/draw/raster/Compose.h"
#include "engine/draw/raster/SizeWatch.h"

namespace Screenshot {
namespace {

Vec2 PixelSize(const DrawList& frame) { return glm::max(glm::round(frame.screenSize), 0.f); }

cairo_status_t Append(void* png, const unsigned char* bytes, unsigned count) {
  static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t Take(void* rest, unsigned char* bytes, unsigned count) {
  std::string_view& png = *static_cast<std::string_view*>(rest);
  // A short read is an error rather than a partial copy, so a truncated PNG makes DecodePng return
  // nothing.
  if (png.size() < count) return CAIRO_STATUS_READ_ERROR;
  png.remove_prefix(png.copy(reinterpret_cast<char*>(bytes), count));
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bitmap Render(const DrawList& frame) {
  const Vec2 size = PixelSize(frame);
  return Compose(MarksOf(frame, size), size).ToBitmap();
}

void WarmUp(const DrawList& frame, SizeWatch* watch) {
  if (watch) watch->BeginList();
  std::vector<PixelMark> marks = MarksOf(frame, PixelSize(frame), watch);
  // Must come before PrepareRasters, which skips artwork marked here as passing when another
  // cached size can stand in.
  if (watch) StandInWhileDrawn(marks);
  PrepareRasters(marks);
  // PrepareRasters returns early when just one raster is missing, so that one is made here.
  for (const Artwork* art : ArtworksOf(marks)) RasterOf(*art);
  RasterizeAhead(MarksAhead(frame, PixelSize(frame)));
}

std::string EncodePng(const Bitmap& bitmap) {
  Raster raster(bitmap);
  std::string png;
  const cairo_status_t status =
      cairo_surface_write_to_png_stream(CairoCanvas(raster).Surface(), Append, &png);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + cairo_status_to_string(status));
  }
  return png;
}

std::optional<Bitmap> DecodePng(std::string_view png) {
  const Owned<cairo_surface_t, cairo_surface_destroy> image(
      cairo_image_surface_create_from_png_stream(Take, &png));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  // Painted onto a raster, since a PNG may hold its pixels in another format.
  Raster raster(cairo_image_surface_get_width(image.get()),
                cairo_image_surface_get_height(image.get()));
  {
    // The canvas is destroyed at the end of this block, before the raster under it is moved from.
    CairoCanvas canvas(raster);
    cairo_set_source_surface(canvas, image.get(), 0, 0);
    cairo_paint(canvas);
  }
  return std::move(raster).ToBitmap();
}

}  // namespace Screenshot
