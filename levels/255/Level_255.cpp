#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Halving is not dividing by a half: eighteen holds thirty-six halves.
class Level_255 : public TypedNumberLevel {
 public:
  Level_255() : TypedNumberLevel(36) {}
};
REGISTER_COMPONENT(Level_255);
