/*
 * Rasterises triangles in software: each triple of vertices is shifted into the target's own
 * pixels, turned to one winding and tested at pixel centres in whole numbers. The three edge areas
 * that decide whether a centre is inside also serve as the weights for colour and texture
 * position. Colours stay premultiplied throughout, and later triangles are blended over earlier
 * ones.
 */
#include "engine/draw/raster/TriangleFill.h"

#include <array>
#include <glm/vec4.hpp>

#include "engine/draw/raster/Polygon.h"

namespace {

using Rgba = glm::vec4;  // From 0 to 1, with alpha multiplied in.
using Fixed = glm::vec<2, int64_t>;

// Corners lie on a grid this much finer than the pixels, so that the inside test is exact.
constexpr int kSubpixels = 256;

Rgba Unpack(uint32_t p) {
  return Rgba(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF, p >> 24) * (1 / 255.f);
}

Rgba Premultiplied(const Color& c) { return Rgba(c.r, c.g, c.b, 1) * c.a; }

Rgba Sample(const Raster& texture, Vec2 uv) {
  const Vec2 last(texture.width - 1, texture.height - 1);
  // Texel centres lie at half steps, hence the .5: with a width of 4, u = 0.5 gives 1.5, midway
  // between texels 1 and 2. Clamping repeats the border texels outside the texture.
  const Vec2 at = glm::clamp(uv * (last + 1.f) - .5f, Vec2(0), last);
  const glm::ivec2 low(at), high = glm::min(low + 1, glm::ivec2(last));
  const Vec2 weight = at - Vec2(low);
  const auto row = [&](int y) {
    const uint32_t* pixels = &texture.pixels[size_t(y) * texture.width];
    return glm::mix(Unpack(pixels[low.x]), Unpack(pixels[high.x]), weight.x);
  };
  return glm::mix(row(low.y), row(high.y), weight.y);
}

void Blend(uint32_t& pixel, Rgba over) {
  const Rgba c = over + Unpack(pixel) * (1 - over.a);
  pixel = PackPixel(ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a));
}

// Twice the signed area of the triangle.
int64_t Area(Fixed a, Fixed b, Fixed c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A point on an edge belongs to just one of the two triangles that share it.
bool IsInside(int64_t area, Fixed from, Fixed to) {
  // Two triangles on either side of a shared edge run along it in opposite directions, since both
  // have positive area, so exactly one passes. Otherwise a translucent seam would be blended twice
  // or left open.
  return area != 0 ? area > 0 : to.y != from.y ? to.y < from.y : to.x > from.x;
}

void FillTriangle(Raster& target, std::array<MeshVertex, 3> v, const Raster* texture) {
  const auto fixed = [&](int i) { return Fixed(glm::round(v[i].position * float(kSubpixels))); };
  // IsInside needs a positive area; swapping whole vertices keeps colours and uv with their
  // corners.
  if (Area(fixed(0), fixed(1), fixed(2)) < 0) std::swap(v[1], v[2]);
  const Fixed a = fixed(0), b = fixed(1), c = fixed(2);
  const float whole = Area(a, b, c);
  if (whole == 0) return;
  const Rgba colors[] = {Premultiplied(v[0].color), Premultiplied(v[1].color),
                         Premultiplied(v[2].color)};
  const Rect box = BoundsOf(std::array{v[0].position, v[1].position, v[2].position})
                       .Intersection({Vec2(0), Vec2(target.width, target.height)});
  for (int y = box.min.y; y < box.max.y; ++y) {
    for (int x = box.min.x; x < box.max.x; ++x) {
      const Fixed centre(x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2);
      // Each weight belongs to the corner opposite its edge, and the three add up to `whole`.
      const int64_t wa = Area(b, c, centre), wb = Area(c, a, centre), wc = Area(a, b, centre);
      if (!IsInside(wa, b, c) || !IsInside(wb, c, a) || !IsInside(wc, a, b)) continue;
      const Vec3 w = Vec3(wa, wb, wc) / whole;
      Rgba color = colors[0] * w.x + colors[1] * w.y + colors[2] * w.z;
      if (texture) color *= Sample(*texture, v[0].uv * w.x + v[1].uv * w.y + v[2].uv * w.z);
      Blend(target.pixels[size_t(y) * target.width + x], color);
    }
  }
}

}  // namespace

Raster FillTriangles(std::span<const MeshVertex> vertices, const Raster* texture,
                     const Rect& area) {
  Raster target(area.Size().x, area.Size().y);
  // An incomplete last triple is left out: 7 vertices make two triangles.
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    std::array corners{vertices[i], vertices[i + 1], vertices[i + 2]};
    for (MeshVertex& corner : corners) corner.position -= area.min;
    FillTriangle(target, corners, texture);
  }
  return target;
}
