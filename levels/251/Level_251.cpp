#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Eggs in one pot boil together, so five take as long as one.
class Level_251 : public TypedNumberLevel {
 public:
  Level_251() : TypedNumberLevel(10) {}
};
REGISTER_COMPONENT(Level_251);
