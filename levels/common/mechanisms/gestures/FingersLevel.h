#pragma once

#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/HeldFingers.h"

// A level that wants several things pressed at once. Lifting a finger is right while all are down,
// and wrong otherwise. Bind OnPointDown(n) and OnPointUp(n) to each, counting from 1.
class FingersLevel : public BaseLevel {
 public:
  explicit FingersLevel(int count) : fingers(count) {}

 protected:
  void OnPointDown(int indexHold) { fingers.Mark(indexHold, true); }
  void OnPointUp(int indexHold) {
    CheckAnswer();
    fingers.Mark(indexHold, false);
  }

  void CheckAnswer() {
    if (isEnd) return;
    isEnd = fingers.AreAllDown();
    isEnd ? RightAnswer() : WrongAnswer();
  }

  HeldFingers fingers;
  bool isEnd = false;

  SCENE_METHODS(OnPointDown, OnPointUp, CheckAnswer);
};
