#include "engine/draw/Screenshot.h"

#include <cairo.h>

#include <stdexcept>

#include "engine/draw/raster/CairoCanvas.h"
#include "engine/draw/raster/Compose.h"

namespace Screenshot {
namespace {

Vec2 PixelSize(const DrawList& frame) { return glm::max(glm::round(frame.screenSize), 0.f); }

cairo_status_t Append(void* png, const unsigned char* bytes, unsigned count) {
  static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bitmap Render(const DrawList& frame) {
  const Vec2 size = PixelSize(frame);
  return Compose(MarksOf(frame, size), size).ToBitmap();
}

void WarmUp(const DrawList& frame) {
  for (const PixelMark& mark : MarksOf(frame, PixelSize(frame))) {
    if (const Artwork* art = mark.Art()) RasterOf(*art);
  }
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

}  // namespace Screenshot
