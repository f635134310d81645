#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// After twelve days the snail is at 12 m; on the thirteenth it climbs the last 3 m before night.
class Level_107 : public TypedNumberLevel {
 public:
  Level_107() : TypedNumberLevel(13) {}
};
REGISTER_COMPONENT(Level_107);
