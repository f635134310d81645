/*
 * Wraps Cairo contexts and surfaces around a Raster's own pixels without copying them, so drawing
 * on a canvas writes straight into the raster. It also hands out the ids for cache keys.
 */
#include "engine/draw/raster/CairoCanvas.h"

#include <cairo.h>

#include "engine/base/Owned.h"
#include "engine/base/RunState.h"
#include "engine/draw/raster/Raster.h"

namespace {

Owned<cairo_surface_t, cairo_surface_destroy> SurfaceOver(const Raster& raster) {
  // Cairo asks for writable pixels even where it only reads them.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(raster.pixels.data()));
  return Owned<cairo_surface_t, cairo_surface_destroy>(cairo_image_surface_create_for_data(
      bytes, CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * 4));
}

struct ArtworkIds {
  uint64_t last = 0;
};

}  // namespace

// The context holds its own reference to the surface, so the temporary owner may let go.
CairoCanvas::CairoCanvas(Raster& raster) : cairo_(cairo_create(SurfaceOver(raster).get())) {}

CairoCanvas::~CairoCanvas() { cairo_destroy(cairo_); }

cairo_surface_t* CairoCanvas::Surface() const { return cairo_get_target(cairo_); }

void CairoCanvas::SetColor(const Color& color) {
  cairo_set_source_rgba(cairo_, color.r, color.g, color.b, color.a);
}

void CairoCanvas::SetSource(const Raster& raster) {
  cairo_set_source_surface(cairo_, SurfaceOver(raster).get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_BILINEAR);
}

// The first id is 1, which leaves 0 to bitmaps in Artwork::CacheKey.
uint64_t NewArtworkId() { return ++RunState<ArtworkIds>().last; }
