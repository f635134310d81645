#pragma once

#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/DecoyLevel.h"

// A level that is won by keeping a finger on something. Bind OnPointDown and OnPointUp to its press
// and release. A level in which the hold only opens the way to the answer overrides HeldLongEnough.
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

  void OnPointDown() { isHold = MayHold(); }
  void OnPointUp();

 private:
  float timeNeedHold;
  float timerHold = 0;
  bool isHold = false;

  SCENE_METHODS(OnPointDown, OnPointUp);
};
