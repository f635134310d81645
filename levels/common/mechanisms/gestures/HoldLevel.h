#pragma once

#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/DecoyLevel.h"

// A level that is won by keeping a finger on something. Bind OnPointDown and OnPointUp to its press
// and release.
class HoldLevel : public EndsOnWin<DecoyLevel> {
 public:
  explicit HoldLevel(float seconds) : timeNeedHold(seconds) {}

  void Update() override;
  // Silent once won: lifting the winning finger is a click too.
  void WrongAnswer() override;

 protected:
  // `share` of the time has been held; 0 when the finger lifts.
  virtual void ShowProgress(float /*share*/) {}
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
