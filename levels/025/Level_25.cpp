#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Only the candles that were blown out last until morning.
class Level_25 : public TypedNumberLevel {
 public:
  Level_25() : TypedNumberLevel(5) {}
};
REGISTER_COMPONENT(Level_25);
