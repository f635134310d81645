#pragma once

#include <cstdint>

#include "engine/math/Color.h"

struct Raster;
using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

// A Cairo context over the pixels of a raster, which must outlive it. y runs down.
class CairoCanvas {
 public:
  explicit CairoCanvas(Raster& raster);
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;
  ~CairoCanvas();

  operator cairo_t*() const { return cairo_; }
  cairo_surface_t* Surface() const;

  void SetColor(const Color& color);
  // Paints with `raster`, its top left corner at the origin. It must live until the painting ends.
  void SetSource(const Raster& raster);

 private:
  cairo_t* cairo_;
};

// Tells one picture or text from all others in the caches, where an address could be used again.
uint64_t NewArtworkId();
