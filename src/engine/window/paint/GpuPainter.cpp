/*
 * Draws marks as triangles through SDL's geometry call, with one blend mode for premultiplied
 * colours. Paint readies the textures, takes neighbouring marks with the same clip together, and
 * passes each mark down to Submit, where triangles reach SDL. A rounded clip or a cutout takes a
 * detour: the contents go into a layer, which is then drawn in the shape of the outline. These
 * steps share origin_ and within_, so DrawThrough and Fill put back what they change.
 */
#include "engine/window/paint/GpuPainter.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace {

// The source factor is one because the colour already carries its alpha: half-transparent red,
// (128, 0, 0, 128), over white gives (255, 127, 127).
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::vector<MeshVertex> TrianglesOf(const Polygon& polygon) {
  return SmoothTriangles(polygon, Color());
}

std::vector<MeshVertex> TrianglesOf(const ArtworkStamp& stamp) {
  const auto corner = [&](float u, float v) {
    return MeshVertex{stamp.toPixels.Point(stamp.art.Size() * Vec2(u, v)), {u, v}};
  };
  // The two triangles share the diagonal from (0, 0) to (1, 1), so together they cover the artwork
  // exactly once.
  return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
}

std::vector<MeshVertex> TrianglesOf(const TriangleMesh& triangles) { return triangles.vertices; }

// What has no artwork is drawn through this, so that the first frames need one pipeline fewer: a
// software GL driver compiles each on first use, which is most of the first frame.
SdlTexture WhitePixel(SDL_Renderer* renderer) {
  SdlTexture white(renderer, Vec2(1), SDL_TEXTUREACCESS_STATIC);
  // With all bytes alike, this is opaque white in whatever order the texture keeps its channels.
  const uint32_t opaqueWhite = 0xffffffff;
  SDL_UpdateTexture(white, nullptr, &opaqueWhite, sizeof opaqueWhite);
  return white;
}

}  // namespace

GpuPainter::GpuPainter(SDL_Renderer* renderer)
    : renderer_(renderer), white_(WhitePixel(renderer)) {}

bool GpuPainter::Suits(SDL_Renderer* renderer) {
  if (!SDL_RenderTargetSupported(renderer)) return false;
  // SDL tells whether it supports a custom blend only when the blend is set, so a texture of one
  // pixel is made to try it on.
  const SdlTexture probe(renderer, {1, 1}, SDL_TEXTUREACCESS_STATIC);
  return SDL_SetTextureBlendMode(probe, PremultipliedBlend()) == 0;
}

void GpuPainter::Paint(std::span<const PixelMark> marks, Vec2 origin, const Rect& within) {
  textures_.Prepare(ArtworksOf(marks), [&](const Raster& raster) { return Upload(raster); });
  origin_ = origin;
  within_ = within;
  SDL_BlendMode callersBlend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer_, &callersBlend);
  SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend());
  while (!marks.empty()) {
    // Neighbours under the same clip share one pass through the layer.
    const PixelMark& first = marks.front();
    Rect bounds = first.bounds;
    size_t count = 1;
    // Only neighbours are joined, because the order decides what lies on top: clips A, A, B, A
    // make three passes, not two.
    for (; count < marks.size() && marks[count].clip == first.clip; ++count) {
      bounds = Enclosing(bounds, marks[count].bounds);
    }
    const auto drawAll = [&] {
      for (const PixelMark& mark : marks.first(count)) {
        if (!mark.bounds.Intersection(within_).IsEmpty()) DrawCutOut(mark);
      }
    };
    bounds = bounds.Intersection(within_);
    if (!bounds.IsEmpty()) {
      // Only rounded corners need the layer; otherwise the rectangle that Submit sets from each
      // mark's bounds has to do.
      first.clip.radius > 0 ? DrawThrough(first.ClipOutline(), bounds, clipLayer_, drawAll)
                            : drawAll();
    }
    marks = marks.subspan(count);
  }
  // Submit leaves its last clip set, which would cut off whatever the caller draws next.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, callersBlend);
}

void GpuPainter::Fill(const Rect& area) {
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  const Color colour(r / 255.f, g / 255.f, b / 255.f);
  const MeshVertex topLeft{area.min}, topRight{{area.max.x, area.min.y}}, bottomRight{area.max},
      bottomLeft{{area.min.x, area.max.y}};
  // The area is already in output pixels, so for this one call the origin is zero and the area is
  // its own limit.
  const Vec2 callersOrigin = std::exchange(origin_, Vec2(0));
  const Rect callersWithin = std::exchange(within_, area);
  Submit(std::array{topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft}, white_,
         colour, area);
  origin_ = callersOrigin;
  within_ = callersWithin;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void GpuPainter::DrawCutOut(const PixelMark& mark) {
  if (mark.cutout.empty()) return Draw(mark);
  // This may run inside Paint's pass through clipLayer_, so it needs a layer of its own; clearing
  // the same one would wipe out the marks gathered so far.
  DrawThrough(mark.cutout, mark.bounds.Intersection(within_), cutoutLayer_, [&] { Draw(mark); });
}

void GpuPainter::Draw(const PixelMark& mark) {
  const Artwork* art = mark.Art();
  SDL_Texture* texture = art ? TextureOf(*art) : white_;
  // Artwork without a texture is left out, as a null texture would make SDL fill its shape with
  // plain colour.
  if (!texture) return;
  Submit(std::visit([](const auto& shape) { return TrianglesOf(shape); }, mark.shape), texture,
         mark.tint, mark.bounds);
}

// SDL clips to rectangles only. For another outline, things are drawn into a layer, which is then
// the texture of that outline.
void GpuPainter::DrawThrough(const Polygon& mask, const Rect& bounds, SdlTexture& layer,
                             const std::function<void()>& draw) {
  layer.Reserve(renderer_, bounds.Size(), SDL_TEXTUREACCESS_TARGET);
  // For a cutout within a rounded clip this is the clip's layer, not the window, so it has to be
  // remembered.
  SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer_);
  if (!layer || SDL_SetRenderTarget(renderer_, layer) != 0) return;
  // Moves the corner of the bounds to the layer's first pixel: with bounds from (300, 200), a
  // vertex at (310, 205) is drawn at (10, 5).
  const Vec2 outerOrigin = std::exchange(origin_, -bounds.min);
  // The layer is reused, so it must start out transparent or earlier marks would show through. The
  // draw colour keeps this value afterwards, and a caller that relies on it must set it again.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  draw();
  // Origin and target go back before the final Submit, which draws the layer where the marks
  // themselves would have gone.
  origin_ = outerOrigin;
  SDL_SetRenderTarget(renderer_, outerTarget);

  // Trimmed, because SDL takes no texture coordinates beyond the texture.
  std::vector<MeshVertex> triangles = TrimTriangles(SmoothTriangles(mask, Color()), bounds);
  // The fraction is of the whole layer: in one 200 wide, a vertex 50 from the left of the bounds
  // gets u = 0.25, however wide the bounds are.
  for (MeshVertex& vertex : triangles) vertex.uv = (vertex.position - bounds.min) / layer.Size();
  Submit(triangles, layer, Color(), bounds);
}

void GpuPainter::Submit(std::span<const MeshVertex> triangles, SDL_Texture* texture,
                        const Color& tint, const Rect& bounds) {
  if (triangles.empty()) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (const MeshVertex& vertex : triangles) {
    // A single uv outside 0 to 1 makes SDL refuse the whole call, so rounding errors are held back
    // here.
    const Vec2 at = vertex.position + origin_, uv = glm::clamp(vertex.uv, 0.f, 1.f);
    // Alpha is multiplied in only after the tint: white under a tint of (1, 0.5, 0, 0.5) goes out
    // as (0.5, 0.25, 0, 0.5).
    const Color c = vertex.color * tint;
    vertices.push_back(
        {{at.x, at.y},
         {ChannelByte(c.r * c.a), ChannelByte(c.g * c.a), ChannelByte(c.b * c.a), ChannelByte(c.a)},
         {uv.x, uv.y}});
  }
  const Rect shown = bounds.Intersection(within_);
  if (shown.IsEmpty()) return;
  // SDL measures the clip in the current target, so it takes the same origin as the vertices.
  const SDL_Rect clip = ToSdl({shown.min + origin_, shown.max + origin_});
  SDL_RenderSetClipRect(renderer_, &clip);
  if (texture) SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  SDL_RenderGeometry(renderer_, texture, vertices.data(), vertices.size(), nullptr, 0);
}

SDL_Texture* GpuPainter::TextureOf(const Artwork& art) {
  return textures_.Get(art, [&](const Raster& raster) { return Upload(raster); });
}

SdlTexture GpuPainter::Upload(const Raster& raster) {
  SdlTexture texture(renderer_, Vec2(raster.width, raster.height), SDL_TEXTUREACCESS_STATIC);
  // The last argument is the length of a row in bytes, at four to a pixel.
  SDL_UpdateTexture(texture, nullptr, raster.pixels.data(), raster.width * 4);
  return texture;
}
