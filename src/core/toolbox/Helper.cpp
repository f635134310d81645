/*
 * Runs actions after a delay or repeatedly, and turns vectors and objects. The timed coroutines
 * wait first in every round, so their action never runs before one wait has passed. The LookAt
 * functions form a chain: a position is made into a direction from the object, a missing offset
 * becomes 0, and LookAtToDirectionAngleDetal sets the angle, one eased step per call.
 */
#include "core/toolbox/Helper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/motion/Scheduler.h"

namespace Helper {
namespace {

// The angle after one frame of easing toward `to` by the shorter way.
float EasedAngle(float from, float to, float speed) {
  // The factor is the share of the remaining angle covered now: 0.02 s at speed 10 covers a fifth.
  // The upper bound of 1 prevents overshooting after a long frame.
  return from + DeltaAngle(from, to) * std::clamp(Time::Delta() * speed, 0.f, 1.f);
}

Vec2 TurnClockwise(Vec2 vector, float angle, bool reverseFarHalf) {
  // The tangent has no finite value at 90 degrees, so the perpendicular is given directly.
  if (angle == 90) return Normalized({vector.y, -vector.x});
  if (angle == 0) return vector;
  if (angle == 180) return -vector;
  // Only one full turn is taken off: 400 becomes 40, and -30 becomes 30.
  angle = std::abs(angle > 360 ? angle - 360 : angle);
  // A tangent repeats every half turn, so the far half needs the vector reversed.
  const Vec2 along = reverseFarHalf && angle > 90 && angle < 270 ? -vector : vector;
  const float tangent = std::tan(angle * 3.1415927f / 180);
  // Steps from the vector's tip along its clockwise perpendicular by the tangent. For (1, 0) and
  // 45 degrees that is (1, 0) + (0, -1) = (1, -1), which is then scaled to length 1.
  return Normalized(GetPointDistanceFromObject(tangent, {along.y, -along.x}, along));
}

}  // namespace

Routine StartAction(Action action, float time) {
  co_await Seconds(time);
  action();
}

Routine StartAction(Action action, Condition condition) {
  // Capturing by reference works because the parameter lives in the coroutine's own frame while it
  // waits.
  co_await Until([&] { return condition(); });
  action();
}

void StartActionNotUseCorutines(const Object* owner, Action action, float time) {
  Timer::Once(owner, time, std::move(action));
}

Routine StartThread(Action action, Condition conditionStop, Action actionStop, float time) {
  while (true) {
    co_await RealSeconds(time);
    if (conditionStop()) break;
    action();
  }
  if (actionStop) actionStop();
}

Routine StartThread(Action action, float timeToStop, Action actionStop) {
  constexpr float kStep = 0.02f;
  // So that a whole number of steps is reached on time, however the floats round.
  constexpr float kSlack = 1e-5f;
  for (int steps = 1;; ++steps) {
    co_await Seconds(kStep);
    // With `timeToStop` 1.1 the fifth step reaches 0.1 and ends the loop after four actions; with
    // 1 or less no action runs. Multiplying the step count avoids the error that repeated adding
    // would build up.
    if (steps * kStep >= timeToStop - 1 - kSlack) break;
    action();
  }
  if (actionStop) actionStop();
}

Routine DOLocalRotateQuaternion(float endValue, float speedRotate, Ref<SceneObject> objLookAt,
                                Action actionComplete) {
  constexpr float kCloseEnough = 8;
  while (true) {
    co_await RealSeconds(Time::Delta());
    const float angle = objLookAt->LocalAngle();
    if (std::abs(DeltaAngle(angle, endValue)) <= kCloseEnough) break;
    objLookAt->SetLocalAngle(EasedAngle(angle, endValue, speedRotate));
  }
  // Called without a test, so it must not be empty. The angle is left where it is, not snapped to
  // `endValue`.
  actionComplete();
}

Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint) {
  // The offset's length is that of `direction` plus `distance` - 1, which equals `distance` only
  // for a unit vector.
  return fromPoint + (direction + Normalized(direction) * (distance - 1));
}

Vec2 GetDirectionFromAngle_2(Vec2 vectorP, float angle, Vec2 /*positionStart*/) {
  return TurnClockwise(vectorP, angle, true);
}

Vec2 GetDirectionFromAngle(Vec2 vectorP, float angle, Vec2 /*positionStart*/) {
  return TurnClockwise(vectorP, angle, false);
}

void LookAtToDirection(Vec2 diretion, SceneObject* objLookAt, float speedLockAt) {
  LookAtToDirectionAngleDetal(diretion, objLookAt, 0, speedLockAt);
}

void LookAtToDirectionAngleDetal(Vec2 diretion, SceneObject* objLookAt, float AngleDetal,
                                 float speedLockAt) {
  if (!objLookAt) ThrowEmptyRef();
  const float target = AngleOf(diretion) + 90 + AngleDetal;
  objLookAt->SetAngle(EasedAngle(objLookAt->Angle(), target, speedLockAt));
}

void LookAtToPosition(Vec2 position, SceneObject* objLookAt, float speedRotate) {
  LookAtToPositionAngleDetal(position, objLookAt, 0, speedRotate);
}

void LookAtToPositionAngleDetal(Vec2 position, SceneObject* objLookAt, float AngleDetal,
                                float speedRotate) {
  if (!objLookAt) ThrowEmptyRef();
  LookAtToDirectionAngleDetal(position - objLookAt->Position(), objLookAt, AngleDetal, speedRotate);
}

bool GetRotateDirection(float from, float to) { return DeltaAngle(from, to) >= 0; }

float DecimalRounding(float Num, int Round) {
  // A negative `Round` cuts before the point: with -1, 12.349 gives 10.
  const double power = std::pow(10.0, Round);
  // Adding 0 turns a negative zero, which would print as "-0", into a plain one.
  return static_cast<float>(std::trunc(Num * power) + 0) / static_cast<float>(power);
}

}  // namespace Helper
