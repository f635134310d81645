#pragma once

#include "levels/common/mechanisms/EndsOnWin.h"

// A kind of level in which a wrong answer starts it all over at once:
//   class Level_N : public RestartsOnWrong<BaseLevel>
// Once it is won, a wrong answer is silent and restarts nothing, so the win stands.
template <class Level>
class RestartsOnWrong : public EndsOnWin<Level> {
 public:
  void WrongAnswer() override {
    EndsOnWin<Level>::WrongAnswer();
    this->RestartSoon();
  }
};
