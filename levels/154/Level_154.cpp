#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/ScalesLevel.h"

// Nothing that the mouse could be given outweighs the elephant, but the elephant can get off its
// pan.
class Level_154 : public EndsOnWin<ScalesLevel> {
  void Start() override {
    EndsOnWin::Start();
    benchY = -390;
    benchHalfWidth = 245;  // The elephant stays on the card.
  }

  // Equal loads leave the beam level, and only a heavier mouse's pan answers, once.
  void CheckAnswer() override {
    if (isEnd) return;
    const bool isEmpty = WeightsIn(theBox1).empty() && WeightsIn(theBox2).empty();
    const float sum1 = SumIn(theBox1), sum2 = SumIn(theBox2);
    if (isEmpty || sum1 == sum2) return Tilt(0);
    if (sum1 > sum2) return Tilt(kTiltDegrees);
    Tilt(-kTiltDegrees);
    RightAnswer();
  }
};
REGISTER_COMPONENT(Level_154);
