#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Four apples are taken, and four are what you have; the two in the bowl are not yours.
class Level_110 : public TypedNumberLevel {
 public:
  Level_110() : TypedNumberLevel(4) {}
};
REGISTER_COMPONENT(Level_110);
