#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Nine get on, three get off and fifteen get on: twenty-one riders, and the driver makes
// twenty-two.
class Level_184 : public TypedNumberLevel {
 public:
  Level_184() : TypedNumberLevel(22) {}
};
REGISTER_COMPONENT(Level_184);
