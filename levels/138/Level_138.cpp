#include "levels/common/mechanisms/answers/StepperLevel.h"

// The ship floats on the tide, and its ladder rises with it.
class Level_138 : public StepperLevel {
 public:
  Level_138() : StepperLevel(17, Stepper::kSigned) {}
};
REGISTER_COMPONENT(Level_138);
