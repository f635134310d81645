#pragma once

#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/DecoyLevel.h"

// A level that is won by keeping a finger on something. Bind OnPointDown and OnPointUp to its press
// and release. A level in which the hold only opens the way to the answer overrides HeldLongEnough.
//
// The press is answered from its first frame, so that even a tap shows there is something to
// hold: the scene's `heldThing` gives under the finger and, let go before the time, springs back
// and rocks; a `holdRing` (common/pieces/controls/hold_ring) shows round it and fills as the time
// runs, and, let go before the time, shakes in coral and drains back to empty. `onPress` and
// `onRelease` are for what a level adds, a puppy that wriggles while held:
//   Level_N: {heldThing: card/puppy, holdRing: card/puppy/ring,
//             onPress: card/puppy.Play(wriggle), onRelease: card/puppy.Stop}
// onRelease comes before HeldLongEnough, so that what the win does is not undone by the lift.
class HoldLevel : public EndsOnWin<DecoyLevel> {
 public:
  explicit HoldLevel(float seconds) : timeNeedHold(seconds) {}

  void Update() override;
  // Silent once won: lifting the winning finger is a click too.
  void WrongAnswer() override;

 protected:
  // `share` of the time has been held; 0 when the finger lifts.
  virtual void ShowProgress(float /*share*/) {}
  // Once per press that has lasted the time: the right answer, unless a level puts a step of its
  // own here. The press then counts no further until a finger comes down anew.
  virtual void HeldLongEnough() { RightAnswer(); }
  // Whether a press counts now. One that did not goes on not counting until the finger lifts.
  virtual bool MayHold() const { return true; }

  void OnPointDown();
  void OnPointUp();

 private:
  void ShowHeld(bool held, bool draining = false);
  void Fill(float share);
  void Rock();
  void Drain();
  void StopDraining();
  Image* RingFill() const;

  float timeNeedHold;
  float timerHold = 0;
  bool isHold = false;
  bool isPressed = false;  // A finger is on the thing, and its press has not yet counted.

  OptionalRef<Node> heldThing, holdRing;
  Event<> onPress, onRelease;
  Vec2 restScale_{1};
  bool restKnown_ = false;
  Tween give_, rock_, drain_, shake_;
  Color ringColor_{1, 1, 1, 1};
  Vec2 ringPlace_{0};
  bool ringKnown_ = false;

  SCENE_FIELDS(heldThing, holdRing, onPress, onRelease);
  SCENE_METHODS(OnPointDown, OnPointUp);
};
