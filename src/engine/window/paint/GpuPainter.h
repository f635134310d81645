#pragma once

#include <functional>
#include <span>

#include "engine/draw/raster/ArtworkCache.h"
#include "engine/draw/raster/PixelMark.h"
#include "engine/window/paint/SdlTexture.h"

// Draws marks as textured triangles. Colours have their alpha multiplied in throughout, so that
// filtering leaves no dark fringes.
class GpuPainter {
 public:
  // Whether the renderer can blend that way and draw into textures.
  static bool Suits(SDL_Renderer* renderer);

  explicit GpuPainter(SDL_Renderer* renderer);

  // `origin` is the output pixel from which the marks are measured. Only what lies `within`, in the
  // marks' pixels, is painted.
  void Paint(std::span<const PixelMark> marks, Vec2 origin, const Rect& within);
  // Fills `area`, in output pixels, with the renderer's draw colour, as SDL_RenderFillRect would
  // with no blending, though through the same pipeline as the marks.
  void Fill(const Rect& area);
  // Stands in for what a worker is still drawing, as ArtworkCache::StandInWhileDrawn says.
  bool StandInWhileDrawn(std::span<PixelMark> marks) {
    return textures_.StandInWhileDrawn(EditableArtworksOf(marks),
                                       [&](const Raster& raster) { return Upload(raster); });
  }
  // Has a worker rasterise what the marks draw from, for a later Paint to take in.
  void Ahead(std::span<const PixelMark> marks) { textures_.Ahead(ArtworksOf(marks)); }

 private:
  void DrawCutOut(const PixelMark& mark);
  void Draw(const PixelMark& mark);
  void DrawThrough(const Polygon& mask, const Rect& bounds, SdlTexture& layer,
                   const std::function<void()>& draw);
  void Submit(std::span<const MeshVertex> triangles, SDL_Texture* texture, const Color& tint,
              const Rect& bounds);
  SDL_Texture* TextureOf(const Artwork& art);
  SdlTexture Upload(const Raster& raster);

  SDL_Renderer* renderer_;
  ArtworkCache<SdlTexture> textures_;
  SdlTexture white_, clipLayer_, cutoutLayer_;
  Vec2 origin_{0};  // Of the marks, in the current target.
  Rect within_;     // In the marks' pixels.
};
