#pragma once

// Gives a kind of level the flag `isEnd`, by which its controls stop answering once it is won:
//   class Level_N : public EndsOnWin<BaseLevel>
template <class Level>
class EndsOnWin : public Level {
 public:
  void RightAnswer() override {
    isEnd = true;
    Level::RightAnswer();
  }

 protected:
  bool isEnd = false;
};
