#pragma once

#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// The grow-then-place family: a thing the wrong size for its place is pinched to size, then
// dragged there. One node carries `pinch: [LEAST, MOST]`, `drag:`, usually with
// `mode: ComeBackFirstPos`, so that a drop anywhere else springs back, and `Balk: {}`. Its pivot is
// the point that lands on the place. WhenGrown or WhenWithin (Pinch.h) says when the size is
// right, and its action marks it ready, here by ending the pinch; the pinch's range must reach
// that size. A level of the family derives from GrowThenPlaceLevel below, which holds the rest.
//
// Until the thing is `ready` its drag is held back, so that it only strains after the finger and
// springs back with a rock (Balk): the wrong size shows before any drop, and is no wrong answer.
// The first frame that it is ready and within `reach` (world units) of its place, even while the
// finger is still down, its drag stops, lest the finger fight the glide, and it glides over a
// second to where the place is then, staying where it was in the tree; `then` runs on arrival.
// Says whether that happened just now. Called every frame until then.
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

// A level of the family: it names its thing, its place, and the routine that watches the size,
// and says what the win shows; this starts that routine, stops it with the level and calls Places
// every frame. The scene links `zoomObject` to the thing's ZoomObject.
//   class Level_N : public GrowThenPlaceLevel {
//    public:
//     Level_N() : GrowThenPlaceLevel(0.5f) {}
//    private:
//     Ref<Node> sunScale, rain;
//     float maxScale = 0.75f;
//     SceneObject* Thing() const override { return sunScale; }
//     SceneObject* Place() const override { return rain; }
//     Routine WatchSize() override { return WhenGrown(sunScale, maxScale, EndPinch()); }
//     SCENE_FIELDS(sunScale, rain, maxScale);
//   };
class GrowThenPlaceLevel : public EndsOnWin<BaseLevel> {
 protected:
  // `reach`: how near the thing's pivot must come to its place, in world units.
  explicit GrowThenPlaceLevel(float reach) : reach_(reach) {}

  virtual SceneObject* Thing() const = 0;
  virtual SceneObject* Place() const = 0;
  // Started with the level: acts once, when the size is right, so that IsReady becomes true.
  virtual Routine WatchSize() = 0;
  // Whether the thing may be brought to its place. By default, once its pinch has been ended.
  virtual bool IsReady() const { return !zoomObject->isCanZoom; }
  // The frame the thing is taken to its place, as its glide begins.
  virtual void OnTaken() {}
  // It has glided there: by default the win.
  virtual void OnPlaced() { RightAnswer(); }

  // The usual action of WatchSize: the pinch ends where it is, and the thing is ready.
  std::function<void()> EndPinch() {
    return [this] { zoomObject->isCanZoom = false; };
  }

  Ref<ZoomObject> zoomObject;  // The thing's.

  void Start() override {
    EndsOnWin::Start();
    StartRoutine(WatchSize());
  }

  void OnDisable() override { StopAllRoutines(); }

  void Update() override {
    if (Places(isPlaced_, IsReady(), Thing(), Place(), reach_, [this] { OnPlaced(); })) OnTaken();
  }

 private:
  float reach_;
  bool isPlaced_ = false;  // It has reached its place, and glides or has glided there.

  SCENE_FIELDS(zoomObject);
};
