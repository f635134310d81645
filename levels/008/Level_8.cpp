/*
 * Sums the values of the tapped balls and judges the sum at the third tap. A wrong sum takes the
 * counts and labels back to zero for another try.
 */
#include "levels/common/Level.h"
#include "levels/common/mechanisms/taps/TapCount.h"

// Three taps must add up to 10, which takes the same ball twice: 2, 2 and 6.
class Level_8 : public BaseLevel {
  static constexpr int kTaps = 3;
  static constexpr int resultAnswer = 10;

  Ref<Button> num2, num7, num8, num6, num3;
  int countCLick_num2 = 0, countCLick_num7 = 0, countCLick_num8 = 0, countCLick_num6 = 0,
      countCLick_num3 = 0;
  int countClick = 0;
  int resultClick = 0;  // The sum so far.

  struct Ball {
    Button* button;
    int value;
    // Points into the level, so the Ball copies held by the listeners and those made by Clear
    // share one count.
    int* taps;

    void SetTaps(int count) const {
      *taps = count;
      button->node()->GetInChildren<Text>()->text = TapCountText(count);
    }
  };

  std::vector<Ball> Balls() {
    return {{num2, 2, &countCLick_num2},
            {num7, 7, &countCLick_num7},
            {num8, 8, &countCLick_num8},
            {num6, 6, &countCLick_num6},
            {num3, 3, &countCLick_num3}};
  }

  void Start() override {
    BaseLevel::Start();
    for (const Ball& ball : Balls()) {
      ball.button->onClick.AddListener(this, [this, ball] { Tap(ball); });
    }
  }

  void Tap(const Ball& ball) {
    ++countClick;
    resultClick += ball.value;
    ball.SetTaps(*ball.taps + 1);
    // 7 and 3 make 10 in two taps, but nothing is judged until a third overshoots. After a win
    // countClick stays at 3, so later taps end here.
    if (countClick != kTaps) return;
    if (resultClick == resultAnswer) return RightAnswer();
    WrongAnswer();
    Clear();
  }

  void Clear() {
    countClick = resultClick = 0;
    for (const Ball& ball : Balls()) ball.SetTaps(0);
  }

  SCENE_FIELDS(num2, num7, num8, num6, num3);
};
REGISTER_COMPONENT(Level_8);
