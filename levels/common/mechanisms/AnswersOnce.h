#pragma once

#include "levels/common/mechanisms/EndsOnWin.h"

// A level whose right answer counts once: a check control tapped again after the win, or a second
// arrival, neither replays the answer nor starts another completion. Wrong answers after the win
// are silent, as in EndsOnWin.
//   class Level_N : public AnswersOnce<BaseLevel>
template <class Level>
class AnswersOnce : public EndsOnWin<Level> {
 public:
  void RightAnswer() override {
    if (!this->isEnd) EndsOnWin<Level>::RightAnswer();
  }

 protected:
  // The answer of a check control: right once `holds`, wrong before.
  void Check(bool holds) {
    if (holds) {
      RightAnswer();
    } else {
      this->WrongAnswer();
    }
  }
};
