#pragma once

#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/HeldFingers.h"

// A level that wants several things pressed at once. Lifting a finger is right while all are down,
// and wrong otherwise. Bind OnPointDown(n) and OnPointUp(n) to each, counting from 1:
//   PointerRelay: {down: OnPointDown(1), up: OnPointUp(1)}
// A level shows what a finger does to its area in Pressed and Lifted, and its win in Succeed.
// Once won, nothing more is judged.
class FingersLevel : public BaseLevel {
 public:
  explicit FingersLevel(int count) : fingers(count) {}

  void WrongAnswer() override {
    if (!isEnd) BaseLevel::WrongAnswer();
  }

 protected:
  void OnPointDown(int indexHold) {
    if (fingers.Mark(indexHold, true)) Pressed(indexHold);
  }
  void OnPointUp(int indexHold) {
    CheckAnswer();
    if (fingers.Mark(indexHold, false)) Lifted(indexHold);
  }

  void CheckAnswer() {
    if (isEnd) return;
    if (!fingers.AreAllDown()) return WrongAnswer();
    isEnd = true;
    Succeed();
  }

  // A finger has come down on an area that was free, or lifted from one that it held.
  virtual void Pressed(int /*indexHold*/) {}
  virtual void Lifted(int /*indexHold*/) {}
  // Every area was held when a finger lifted.
  virtual void Succeed() { RightAnswer(); }

  HeldFingers fingers;
  bool isEnd = false;

  SCENE_METHODS(OnPointDown, OnPointUp, CheckAnswer);
};
