#include "ui/graphics/WWCircleImage.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"

REGISTER_COMPONENT(WWCircleImage);

namespace {

MeshVertex GetUIVertex(const Color& color, Vec2 position, const Rect& rect) {
  return {position, Vec2(position.x - rect.min.x, rect.max.y - position.y) / rect.Size(), color};
}

// The fan around the first vertex, as single triangles.
std::vector<MeshVertex> AddTriangle(const std::vector<MeshVertex>& fan) {
  std::vector<MeshVertex> triangles;
  for (size_t k = 1; k < fan.size(); ++k) {
    triangles.insert(triangles.end(), {fan[k], fan[0], fan[k + 1 < fan.size() ? k + 1 : 1]});
  }
  return triangles;
}

// One end counts and the other does not, so a touch level with a ring point crosses one edge there.
bool IsYInRang(Vec2 clickPos, Vec2 vert1, Vec2 vert2) {
  return (vert1.y > clickPos.y) != (vert2.y > clickPos.y);
}

float GetX(Vec2 vert1, Vec2 vert2, float y) {
  return vert2.x + (vert1.x - vert2.x) / (vert1.y - vert2.y) * (y - vert2.y);
}

// How many of the ring's edges lie to the right of the point: an odd number from inside.
int GetCrossPointNum(Vec2 clickPos, const std::vector<Vec2>& ring) {
  int count = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec2 from = ring[i], to = ring[(i + 1) % ring.size()];
    count += IsYInRang(clickPos, from, to) && clickPos.x < GetX(from, to, clickPos.y);
  }
  return count;
}

}  // namespace

std::vector<Vec2> WWCircleImage::RingPoints(const Rect& rect) const {
  std::vector<Vec2> ring;
  for (int i = 0; i < segements; ++i) {
    ring.push_back(rect.Centre() + Rotated({rect.Size().x / 2, 0}, 360.f * i / segements));
  }
  return ring;
}

Color WWCircleImage::GetOriginColor() const {
  return Lerp(GRAY_COLOR, Color(), std::clamp(showPercent, 0.f, 1.f));
}

std::vector<MeshVertex> WWCircleImage::AddVertex(const Rect& rect) const {
  const int filled = showPercent <= 0 ? 0 : static_cast<int>(showPercent * segements) + 1;
  std::vector<MeshVertex> fan = {GetUIVertex(GetOriginColor(), rect.Centre(), rect)};
  int i = 0;
  for (const Vec2 point : RingPoints(rect)) {
    fan.push_back(GetUIVertex(i++ < filled ? color : GRAY_COLOR, point, rect));
  }
  return fan;
}

void WWCircleImage::Draw(Painter& painter, const Rect& rect) {
  if (rect.IsEmpty()) return;
  painter.Add({.shape = MeshShape{.vertices = AddTriangle(AddVertex(rect)), .sprite = sprite}});
}

bool WWCircleImage::IsHitAt(Vec2 point, const Rect& rect) {
  return Image::IsHitAt(point, rect) &&
         (!accurateRaycast || GetCrossPointNum(point, RingPoints(rect)) % 2 == 1);
}

bool WWCircleImage::IsRaycastLocationValid(Vec2 screenPoint) {
  return IsHitAt(LocalToScreen(this).Inverse().Point(screenPoint), OwnRect());
}
