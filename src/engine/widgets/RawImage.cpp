/*
 * Draws the bitmap as two triangles that cover the rectangle.
 */
#include "engine/widgets/RawImage.h"

REGISTER_COMPONENT(RawImage);

void RawImage::Draw(Painter& painter, const Rect& rect) {
  if (!texture) return;
  MeshShape mesh;
  mesh.bitmap = texture;
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    // The bitmap's v runs downwards and the node's y upwards, so uv (0, 0) goes to the top left.
    mesh.vertices.push_back({glm::mix(rect.min, rect.max, Vec2(uv.x, 1 - uv.y)), uv, Color()});
  }
  DrawItem item;
  item.shape = std::move(mesh);
  item.tint = color;
  painter.Add(std::move(item));
}
