#include "levels/common/mechanisms/drags/Dial.h"

#include "core/toolbox/Helper.h"
#include "engine/motion/Tween.h"
#include "game/level/Pointer.h"
#include "levels/common/mechanisms/gestures/Touches.h"

namespace {

constexpr float kTurnSpeed = 500;  // All but at once.
constexpr float kSameDirection = 1e-5f;
constexpr float kTurnedFrom = 180, kTurnedTo = 200;  // Degrees.
constexpr float kSpringSeconds = 0.25f;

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

bool FlipDial::Turn(SceneObject* thing) {
  if (isSwap) return false;
  // A dial follows the first finger alone, so under a twist it would turn by chance, and at times
  // far enough to count: nothing that two fingers do turns it, nor leaves it half turned.
  if (TouchesDown().size() > 1) {
    if (dial.IsGripped()) LetGo(thing);
    dial.Release();
    return false;
  }
  if (!dial.Turn(thing)) return false;
  const float angle = thing->Angle();
  isSwap = angle >= kTurnedFrom && angle <= kTurnedTo;
  return isSwap;
}

void FlipDial::LetGo(SceneObject* thing) const {
  // Left alone when it was only tapped, so that whatever answers a tap on it is not cut short.
  if (!isSwap && thing->Angle() != 0)
    tween::Rotate(thing, 0, kSpringSeconds).SetEase(Ease::OutBack);
}
