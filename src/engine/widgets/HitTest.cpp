/*
 * Goes through the placed graphics from front to back and returns the first that is hit and
 * accepted; one that is refused lets the search go on beneath it.
 */
#include "engine/widgets/HitTest.h"

#include <algorithm>

#include "engine/widgets/walk/SceneWalk.h"

namespace {

bool Shows(const DrawClip& clip, Vec2 point) {
  if (!clip.rect.Contains(point)) return false;
  const Vec2 half = clip.rect.Size() / 2.f;
  const float radius = std::min({clip.radius, half.x, half.y});
  // In a 100 by 100 clip of radius 20, a point (45, 45) from the centre is 15 into the corner both
  // ways, and as 21.2 > 20 it is hidden.
  const Vec2 intoCorner = glm::abs(point - clip.rect.Centre()) - (half - radius);
  return glm::length(glm::max(intoCorner, 0.f)) <= radius;
}

bool IsHit(const PlacedGraphic& placed, Vec2 point) {
  return placed.blocksRaycasts && placed.graphic->raycastTarget &&
         (!placed.clip || Shows(*placed.clip, point)) &&
         placed.graphic->IsHitAt(placed.toScreen.Inverse().Point(point), placed.rect);
}

}  // namespace

Graphic* HitTest(Vec2 screenPoint, const std::function<bool(Graphic&)>& counts) {
  const std::vector<PlacedGraphic> graphics = WalkScene();
  for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
    if (IsHit(*placed, screenPoint) && counts(*placed->graphic)) return placed->graphic;
  }
  return nullptr;
}
