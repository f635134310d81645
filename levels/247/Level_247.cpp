#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Half of eight is four: the sister is four years younger, now as then.
class Level_247 : public TypedNumberLevel {
 public:
  Level_247() : TypedNumberLevel(22) {}
};
REGISTER_COMPONENT(Level_247);
