#pragma once

// Gives a kind of level the flag `isEnd`, by which its controls stop answering once it is won:
//   class Level_N : public EndsOnWin<BaseLevel>
// Once won, a wrong answer is silent and a restart that it asked for does not come, so nothing
// after the win can take it away.
template <class Level>
class EndsOnWin : public Level {
 public:
  void RightAnswer() override {
    isEnd = true;
    Level::RightAnswer();
  }
  void WrongAnswer() override {
    if (!isEnd) Level::WrongAnswer();
  }

 protected:
  // Starts the level again `seconds` from now (0: at once), unless it has been won by then.
  void RestartSoon(float seconds = 0) {
    if (seconds <= 0) return RestartUnlessWon();
    this->After(seconds, [this] { RestartUnlessWon(); });
  }

  // The answer of a check control: right once `holds`, wrong before.
  void Check(bool holds) {
    if (holds) {
      RightAnswer();
    } else {
      WrongAnswer();
    }
  }

  bool isEnd = false;

 private:
  void RestartUnlessWon() {
    if (!isEnd && !this->IsSolved()) this->ResetLevel();
  }
};
