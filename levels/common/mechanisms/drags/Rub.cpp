/*
 * Turns a moving press into counted steps: Step measures the pointer's travel, casts a ray for the
 * target and adds up rubbing time.
 */
#include "levels/common/mechanisms/drags/Rub.h"

#include "engine/base/Time.h"
#include "game/level/Pointer.h"
#include "levels/common/mechanisms/drags/Swipe.h"

namespace {

constexpr float kStrokeLength = 0.1f;  // World units. A finger that rests wears nothing away.
constexpr float kStepSeconds = 0.2f;

}  // namespace

bool Rub::Step(bool mayRub) {
  rubbing_ = false;
  const Vec2 pointer = PointerInWorld();
  if (Input::PressBegan()) {
    posDownMouse = rememberPosDownMouse = pointer;
    stroke_ = false;
  }
  if (!mayRub || !Input::PressHeld() ||
      glm::distance(rememberPosDownMouse, pointer) <= kStrokeLength)
    return false;
  rememberPosDownMouse = pointer;
  stroke_ = true;

  rubbing_ = Raycasting(posDownMouse, pointer);
  if (!rubbing_) return false;
  // Only a frame that passes the distance and ray tests adds its time, so at 60 frames a second a
  // step takes about twelve such frames.
  timer += Time::Delta();
  if (timer < kStepSeconds) return false;
  timer = 0;
  ++currentClear;
  return true;
}

bool Rub::Raycasting(Vec2 from, Vec2 to) const { return SwipeHits(from, to, target_); }
