#pragma once

#include "levels/common/Level.h"
#include "levels/common/mechanisms/answers/Stepper.h"

// A level that is answered by stepping to a count. Its scene holds the piece
// common/pieces/answers/stepper. Its count stops at `floor`, 0 unless the level gives
// Stepper::kSigned.
class StepperLevel : public BaseLevel {
 protected:
  explicit StepperLevel(int count, int floor = 0) : answer(floor), resultAnswer(count) {}
  void Start() override;

  // False while something is still hidden: then even the right count is only a guess, and wrong.
  virtual bool IsAllInView() const { return true; }
  virtual void OnRightCount() { RightAnswer(); }

  Stepper answer;

 private:
  void CheckAnswer();

  const int resultAnswer;
  Ref<Button> btOK, btNext, btPre;
  Ref<Text> txtNumber;

  SCENE_FIELDS(btOK, btNext, btPre, txtNumber);
};
