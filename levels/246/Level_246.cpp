#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Roosters lay no eggs; the hens laid the ones under him.
class Level_246 : public TypedNumberLevel {
 public:
  Level_246() : TypedNumberLevel(0) {}
};
REGISTER_COMPONENT(Level_246);
