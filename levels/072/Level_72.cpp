#include "levels/common/mechanisms/answers/StepperLevel.h"

// The tent has three panels, two pairs of neighbours and its own outline.
class Level_72 : public StepperLevel {
 public:
  Level_72() : StepperLevel(6) {}
};
REGISTER_COMPONENT(Level_72);
