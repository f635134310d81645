#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"

class TextLayout;

// A picture stretched over `rect`.
struct PictureShape {
  Sprite sprite;
  Rect rect;
  float border = 0;  // Nine-slice: a rim this wide, in the picture's units, keeps its size.
  bool operator==(const PictureShape&) const = default;
};

// A white rectangle with round corners. The radius is limited to half the shorter side.
struct BoxShape {
  Rect rect;
  float radius = 0;
  bool operator==(const BoxShape&) const = default;
};

// A white ellipse that fills `rect`.
struct EllipseShape {
  Rect rect;
  bool operator==(const EllipseShape&) const = default;
};

struct TextShape {
  std::shared_ptr<const TextLayout> layout;
  Vec2 topLeft{0};
  bool operator==(const TextShape&) const = default;
};

// Pixels of 4 bytes (red, green, blue, straight alpha), the top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

struct MeshVertex {
  Vec2 position{0};
  Vec2 uv{0};  // From (0, 0) at the top left of the texture to (1, 1).
  Color color;
  bool operator==(const MeshVertex&) const = default;
};

// Triangles, three vertices each, textured by the bitmap or the sprite if there is one.
struct MeshShape {
  std::vector<MeshVertex> vertices;
  std::shared_ptr<const Bitmap> bitmap;
  Sprite sprite;
  bool operator==(const MeshShape&) const = default;
};

// Only what lies inside shows. In screen pixels.
struct DrawClip {
  Rect rect;
  float radius = 0;
  bool operator==(const DrawClip&) const = default;
};

struct DrawItem {
  std::variant<PictureShape, BoxShape, EllipseShape, TextShape, MeshShape> shape;
  Affine toScreen;  // From the shape's units to screen pixels; y is up in both.
  Color tint;       // Multiplies the shape's colours.
  // If not empty, only this polygon of the shape shows (a partial fill). It is in the shape's
  // units, and a fan from its first point covers it.
  std::vector<Vec2> cutout;
  std::optional<DrawClip> clip;
  bool operator==(const DrawItem&) const = default;
};

// One frame, from back to front. The window and screenshots both draw from it.
struct DrawList {
  Vec2 screenSize{0};
  Color background;
  std::vector<DrawItem> items;
  // What is not shown yet but soon will be, for the painters to rasterise ahead. It shows nothing.
  std::vector<DrawItem> ahead;
  bool operator==(const DrawList&) const = default;
};
