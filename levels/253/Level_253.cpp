#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Opposite faces of a die add up to seven, so under 6, 2, 5, 1 and 3 lie 1, 5, 2, 6 and 4.
class Level_253 : public TypedNumberLevel {
 public:
  Level_253() : TypedNumberLevel(15264) {}
};
REGISTER_COMPONENT(Level_253);
