#include "levels/common/mechanisms/drags/Dial.h"

#include "core/toolbox/Helper.h"
#include "game/level/Pointer.h"

namespace {

constexpr float kTurnSpeed = 500;  // All but at once.
constexpr float kSameDirection = 1e-5f;

}  // namespace

std::optional<Vec2> Dial::Turn(SceneObject* hand) {
  if (Input::PressBegan()) pointA = PointerInWorld();
  if (Input::PressEnded()) isTouchkimdai = false;
  if (!isTouchkimdai || !Input::PressHeld()) return {};

  const Vec2 direction = Normalized(PointerInWorld() - pointA);
  if (direction == Vec2(0) || glm::distance(direction, RememberPos) < kSameDirection) return {};
  RememberPos = direction;
  Helper::LookAtToDirection(direction, hand, kTurnSpeed);
  return direction;
}
