#pragma once

#include "levels/common/mechanisms/drags/Arrival.h"

// The grow-then-place family: a thing the wrong size for its place is pinched to size, then
// dragged there. One node carries `pinch:`, `drag:`, usually `mode: ComeBackFirstPos`, so that a
// drop anywhere else springs back, and `Balk: {}`. WhenGrown or WhenWithin (Pinch.h) says when the
// size is right; from then on the level calls this every frame:
//   void Update() override {
//     Places(isDone, !zoomObject->isCanZoom, sunScale, rain, 0.5f, [this] { RightAnswer(); });
//   }
// Until the thing is `ready` its drag is held back, so that it only strains after the finger and
// springs back with a rock (Balk): the wrong size shows before any drop. The first frame that it is
// ready and within `reach` (world units) of its place, even while the finger is still down, its
// drag stops, lest the finger fight the glide, and it glides there over a second; `then` runs on
// arrival. Says whether that happened just now.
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
