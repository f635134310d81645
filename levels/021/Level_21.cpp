#include "levels/common/mechanisms/drags/ScalesLevel.h"

// No split of the weights balances, so the scales are level only with both pans empty.
class Level_21 : public ScalesLevel {
  void CheckAnswer() override {
    const bool isEmpty = WeightsIn(theBox1).empty() && WeightsIn(theBox2).empty();
    if (isEmpty) {
      Settle(0);
      RightAnswer();
      return;
    }
    Tilt(SumIn(theBox1) > SumIn(theBox2) ? kTiltDegrees : -kTiltDegrees);
  }
};
REGISTER_COMPONENT(Level_21);
