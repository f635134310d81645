#pragma once

#include "levels/common/mechanisms/drags/Arrival.h"

// The grow-then-place family: a thing the wrong size for its place is pinched to size, then
// dragged there. One node carries `pinch: [LEAST, MOST]`, `drag:`, usually with
// `mode: ComeBackFirstPos`, so that a drop anywhere else springs back, and `Balk: {}`. Its pivot is
// the point that lands on the place. WhenGrown or WhenWithin (Pinch.h) says when the size is
// right, and its action marks it ready, here by ending the pinch; the pinch's range must reach
// that size. From then on the level calls this every frame:
//   void Start() override {
//     BaseLevel::Start();
//     StartRoutine(WhenGrown(sunScale, 0.75f, [this] { zoomObject->isCanZoom = false; }));
//   }
//   void OnDisable() override { StopAllRoutines(); }
//   void Update() override {
//     Places(isDone, !zoomObject->isCanZoom, sunScale, rain, 0.5f, [this] { RightAnswer(); });
//   }
// Until the thing is `ready` its drag is held back, so that it only strains after the finger and
// springs back with a rock (Balk): the wrong size shows before any drop, and is no wrong answer.
// The first frame that it is ready and within `reach` (world units) of its place, even while the
// finger is still down, its drag stops, lest the finger fight the glide, and it glides over a
// second to where the place is then, staying where it was in the tree; `then` runs on arrival.
// Says whether that happened just now.
inline bool Places(bool& isDone, bool ready, SceneObject* moved, SceneObject* place, float reach,
                   std::function<void()> then) {
  if (isDone) return false;
  DragUI* drag = moved->node()->Get<DragUI>();
  if (drag) drag->isCanActive = ready;
  if (!Arrives(isDone, ready && Within(moved, place, reach))) return false;
  if (drag) drag->SetActiveDrag(false);
  GlideTo(moved, place, 1).Then(std::move(then));
  return true;
}
