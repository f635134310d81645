#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// The five sisters share one brother.
class Level_24 : public TypedNumberLevel {
 public:
  Level_24() : TypedNumberLevel(6) {}
};
REGISTER_COMPONENT(Level_24);
