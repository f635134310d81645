#pragma once

#include <functional>
#include <vector>

#include "engine/base/Random.h"
#include "engine/motion/Routine.h"
#include "engine/scene/SceneObject.h"

// Small tools for level scripts. Angles are in degrees. A Routine does nothing until it is started:
//
//   StartRoutine(Helper::StartAction([this] { RightAnswer(); }, 0.5f));
namespace Helper {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

// After `time` seconds of game time, and never in the frame in which it starts.
Routine StartAction(Action action, float time);
// As soon as the condition holds, which is tested at the start and then once a frame.
Routine StartAction(Action action, Condition condition);
// A timer that goes on when its owner stops its routines or is hidden, but not once it is gone.
void StartActionNotUseCorutines(const Object* owner, Action action, float time);

// Runs `action` every `time` real seconds until `conditionStop` holds; then `actionStop`, if any.
Routine StartThread(Action action, Condition conditionStop, Action actionStop, float time);
// The same in steps of 0.02 s of game time, until they add up to one second short of `timeToStop`.
Routine StartThread(Action action, float timeToStop, Action actionStop);
// Eases the local angle toward `endValue`, and stops within 8 degrees of it.
Routine DOLocalRotateQuaternion(float endValue, float speedRotate, Ref<SceneObject> objLookAt,
                                Action actionComplete);

// For a unit direction, the point at that distance along it.
Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint);
// The unit vector `vectorP` turned clockwise. The angle's sign is dropped, and `positionStart` has
// no effect.
Vec2 GetDirectionFromAngle_2(Vec2 vectorP, float angle, Vec2 positionStart = Vec2(0));
// The same, but reversed for angles between 90 and 270 other than 180.
Vec2 GetDirectionFromAngle(Vec2 vectorP, float angle, Vec2 positionStart = Vec2(0));

// One frame's turn toward pointing the object's downward axis that way. A speed of 500 gets there
// at once. `AngleDetal` is added to the angle aimed at.
void LookAtToDirection(Vec2 diretion, SceneObject* objLookAt, float speedLockAt);
void LookAtToDirectionAngleDetal(Vec2 diretion, SceneObject* objLookAt, float AngleDetal,
                                 float speedLockAt);
void LookAtToPosition(Vec2 position, SceneObject* objLookAt, float speedRotate);
void LookAtToPositionAngleDetal(Vec2 position, SceneObject* objLookAt, float AngleDetal,
                                float speedRotate);
// Whether raising the angle is no longer a way than lowering it.
bool GetRotateDirection(float from, float to);

// Cuts toward zero: 12.349 with 2 decimals is 12.34.
float DecimalRounding(float Num, int Round);

// Shuffles by as many random swaps as there are entries, so not every order is equally likely.
template <class T>
std::vector<T>& DisruptiveList(std::vector<T>& array) {
  const int count = array.size();
  for (int i = 0; i < count; ++i) {
    const int first = Random::Range(0, count);
    const int second = Random::Range(0, count);
    std::swap(array[first], array[second]);
  }
  return array;
}
template <class T>
std::vector<T>& DisruptiveListSelf(std::vector<T>& array) {
  return DisruptiveList(array);
}
template <class T>
std::vector<T>& DisruptiveListObject(std::vector<T>& array) {
  return DisruptiveList(array);
}

// Smallest first, not stable. The comparison is negative when its first argument goes first.
template <class T, class Compare>
std::vector<T>& SelectionSortList(std::vector<T>& A, Compare compareElementList) {
  for (size_t i = 0; i + 1 < A.size(); ++i) {
    size_t least = i;
    for (size_t j = i + 1; j < A.size(); ++j) {
      if (compareElementList(A[j], A[least]) < 0) least = j;
    }
    std::swap(A[least], A[i]);
  }
  return A;
}

}  // namespace Helper
