#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Doubling overnight fills the other half, so half was one day before the whole.
class Level_120 : public TypedNumberLevel {
 public:
  Level_120() : TypedNumberLevel(31) {}
};
REGISTER_COMPONENT(Level_120);
