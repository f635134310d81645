#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// There is no earth in a hole.
class Level_19 : public TypedNumberLevel {
 public:
  Level_19() : TypedNumberLevel(0) {}
};
REGISTER_COMPONENT(Level_19);
