/*
 * Picks the bounds by the type of shape the item holds: text and meshes have overloads of their
 * own, and other shapes hand over their `rect`.
 */
#include "engine/widgets/walk/ShapeBounds.h"

#include "engine/text/TextLayout.h"

namespace {

Rect BoundsOf(const auto& shape) { return shape.rect; }

// Accents and tails reach beyond the block, though by less than half a line.
Rect BoundsOf(const TextShape& text) {
  const Vec2 size = text.layout->Size();
  const Rect block{text.topLeft - Vec2(0, size.y), text.topLeft + Vec2(size.x, 0)};
  return block.Grown(Vec2(size.y / text.layout->LineCount() / 2));
}

Rect BoundsOf(const MeshShape& mesh) {
  if (mesh.vertices.empty()) return {};
  // Grows from the first vertex, since starting from an empty rectangle would pull the origin into
  // the bounds.
  Rect bounds{mesh.vertices[0].position, mesh.vertices[0].position};
  for (const MeshVertex& vertex : mesh.vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  return bounds;
}

}  // namespace

Rect ShapeBounds(const DrawItem& item) {
  return std::visit([](const auto& shape) { return BoundsOf(shape); }, item.shape);
}
