#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// A cat catches a mouse every seven minutes, however long it keeps at it.
class Level_207 : public TypedNumberLevel {
 public:
  Level_207() : TypedNumberLevel(7) {}
};
REGISTER_COMPONENT(Level_207);
