#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Nine numbers have a one and eleven has two: 1, 10 and 12 to 19 with 11 twice.
class Level_240 : public TypedNumberLevel {
 public:
  Level_240() : TypedNumberLevel(12) {}
};
REGISTER_COMPONENT(Level_240);
