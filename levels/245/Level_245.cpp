#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// The nine kilograms balance the other half, so the whole melon is twice that.
class Level_245 : public TypedNumberLevel {
 public:
  Level_245() : TypedNumberLevel(18) {}
};
REGISTER_COMPONENT(Level_245);
