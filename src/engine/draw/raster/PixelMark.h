#pragma once

#include <optional>
#include <span>
#include <utility>
#include <variant>

#include "engine/draw/raster/Artwork.h"
#include "engine/draw/raster/Polygon.h"

class SizeWatch;

// Artwork put in its place.
struct ArtworkStamp {
  Artwork art;
  Affine toPixels;  // From the artwork's pixels.
};

struct TriangleMesh {
  std::vector<MeshVertex> vertices;  // Their uv span the whole artwork, with its margin.
  std::optional<Artwork> art;
};

// A DrawItem worked out in the target's pixels, with y down. Both painters draw from marks, which
// is what keeps the window and screenshots alike.
struct PixelMark {
  std::variant<Polygon, ArtworkStamp, TriangleMesh> shape;
  Color tint;
  Polygon cutout;
  DrawClip clip;  // On whole pixels. It has a radius only if the mark reaches a corner.
  Rect bounds;    // Whole pixels inside the clip, beyond which the mark leaves no trace.

  const Artwork* Art() const;
  Artwork* Art() { return const_cast<Artwork*>(std::as_const(*this).Art()); }
  Polygon ClipOutline() const { return RoundedOutline(clip.rect, Vec2(clip.radius)); }
};

// The visible marks of a frame stretched over `size` pixels, its background first. With a watch,
// what is changing size is drawn from a few sizes only; all else has exactly its own pixels.
std::vector<PixelMark> MarksOf(const DrawList& frame, Vec2 size, SizeWatch* watch = nullptr);

// The marks of what the frame will show soon, as MarksOf gives those of what it shows.
std::vector<PixelMark> MarksAhead(const DrawList& frame, Vec2 size);

// What the marks draw from, in their order.
std::vector<const Artwork*> ArtworksOf(std::span<const PixelMark> marks);
// The same, to be changed in place.
std::vector<Artwork*> EditableArtworksOf(std::span<PixelMark> marks);
