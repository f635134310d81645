#include "levels/common/mechanisms/drags/Floor.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"

namespace {

constexpr float kGravity = 3200;  // Level units a second, each second.
constexpr float kSlideSeconds = 0.25f;

}  // namespace

void FallToFloor(Node* thing, const Floor& floor) {
  const Vec2 from = thing->LocalPosition();
  const Vec2 to = {glm::clamp(from.x, floor.left, floor.right),
                   glm::clamp(from.y, floor.bottom, floor.top)};
  thing->SetAsLastSibling();  // The last let go lies on top of the others.
  if (to == from) return;
  const float drop = from.y - to.y;
  const bool falls = drop > 0;
  Image* picture = thing->Get<Image>();
  const bool touchable = picture && picture->raycastTarget;
  if (touchable) picture->raycastTarget = false;  // A finger would fight the fall.
  tween::MoveLocal(thing, to, falls ? std::sqrt(2 * drop / kGravity) : kSlideSeconds)
      .SetEase(falls ? Ease::InQuad : Ease::OutQuad)
      .Then([picture, touchable] {
        if (touchable) picture->raycastTarget = true;
      });
}
