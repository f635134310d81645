#pragma once

#include <initializer_list>

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "game/interaction/DragUI.h"

// The drag-to-target check, from which every "drag it to its place" level is built. Each thing
// that must arrive has a done flag; a test runs at some moment (every frame, a drag step, a drop,
// a tap or a contact); the first time it holds, the level switches the drag off, puts the thing in
// place, shows the result and answers. A drag that has not arrived is never wrong by itself.
//
// Reaches are plane distances in world units, as Distance measures them.

// Locks drags until an earlier step unlocks them, each with SetActiveDragNew(true).
inline void Lock(std::initializer_list<DragUI*> drags) {
  for (DragUI* drag : drags) drag->SetActiveDragNew(false);
}

// Sets `isDone` the first time that `holds` is true, and says whether it did just now.
inline bool Arrives(bool& isDone, bool holds) {
  if (isDone || !holds) return false;
  isDone = true;
  return true;
}

// Arriving: at most `reach` apart.
inline bool Within(const SceneObject* moved, const SceneObject* target, float reach) {
  return Distance(moved, target) <= reach;
}
// Taking away: more than `reach` apart.
inline bool Beyond(const SceneObject* moved, const SceneObject* target, float reach) {
  return Distance(moved, target) > reach;
}
// Taken well away: at least `reach` apart.
inline bool Away(const SceneObject* moved, const SceneObject* target, float reach) {
  return Distance(moved, target) >= reach;
}

// Glides to where the target is when it starts.
inline Tween GlideTo(SceneObject* moved, const SceneObject* target, float seconds) {
  return tween::Move(moved, target->Position(), seconds);
}

// Puts it where the target is, at once.
inline void SnapTo(SceneObject* moved, const SceneObject* target) {
  moved->SetPosition(target->Position());
}

// Shows the result as a picture at the size it was drawn, so draw each state at its own size.
inline void ShowAtNativeSize(Image* image, const Sprite& sprite) {
  image->sprite = sprite;
  image->SetNativeSize();
}

// Sits on the target's origin as its child, and so moves with it from then on.
inline void SeatOn(SceneObject* moved, SceneObject* target) {
  moved->node()->SetParent(target->node());
  moved->SetLocalPosition({0, 0});
}

// Glides onto the target and then rides on it as its child, where it stopped; then runs `then`.
inline Tween GlideOnto(SceneObject* moved, SceneObject* target, float seconds,
                       std::function<void()> then) {
  return GlideTo(moved, target, seconds).Then([moved, target, then = std::move(then)] {
    moved->node()->SetParent(target->node());
    then();
  });
}
