#pragma once

#include "levels/common/mechanisms/EndsOnWin.h"

// A level that starts again from its first step at once on a wrong answer: a red herring touched,
// or a step taken too early. The wrong mark belongs to the game view, so it is seen over the fresh
// level.
//   class Level_N : public RestartsOnWrong<BaseLevel>
// Once won, a wrong answer is silent and restarts nothing, so the win stands.
template <class Level>
class RestartsOnWrong : public EndsOnWin<Level> {
 public:
  void WrongAnswer() override {
    if (this->isEnd) return;
    EndsOnWin<Level>::WrongAnswer();
    this->RestartSoon();
  }
};
