#include "levels/common/mechanisms/answers/StepperLevel.h"

// Every month reaches its 30th day but February.
class Level_216 : public StepperLevel {
 public:
  Level_216() : StepperLevel(11) {}
};
REGISTER_COMPONENT(Level_216);
