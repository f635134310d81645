#pragma once

#include "engine/draw/raster/PixelMark.h"

// Works out one item's shape in pixels. What is upright and keeps its size is moved onto whole
// pixels, so that it is sharp. A shape with nothing to show becomes an empty polygon.
class ShapePlacer {
 public:
  using Shape = decltype(PixelMark::shape);

  ShapePlacer(const Affine& toPixels, SizeWatch* watch);

  Shape operator()(const BoxShape& box) const;
  Shape operator()(const EllipseShape& ellipse) const;
  Shape operator()(const PictureShape& picture) const;
  Shape operator()(const TextShape& text) const;
  Shape operator()(const MeshShape& mesh) const;

 private:
  struct Resolution {
    Vec2 pixelsPerUnit;
    bool onPixels;  // Whether the artwork's pixels are to be the target's.
    bool passing;   // Whether its size is changing or has just stopped: see Artwork::passing.
  };

  Resolution ResolutionFor(uint64_t artworkId, Vec2 sizeInUnits) const;
  ArtworkStamp Place(Artwork art, Vec2 topLeft, const Resolution& resolution) const;

  Affine toPixels_;
  Vec2 scale_;
  bool upright_;
  SizeWatch* watch_;
};
