#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Four wheels show, and the lorry has another side.
class Level_4 : public TypedNumberLevel {
 public:
  Level_4() : TypedNumberLevel(8) {}
};
REGISTER_COMPONENT(Level_4);
