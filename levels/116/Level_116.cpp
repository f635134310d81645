#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Each cat sees the three others, so there are only the four in the corners.
class Level_116 : public TypedNumberLevel {
 public:
  Level_116() : TypedNumberLevel(4) {}
};
REGISTER_COMPONENT(Level_116);
