#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// The two top blocks rest on a back row of two, and the front one hides the left of them.
class Level_111 : public TypedNumberLevel {
 public:
  Level_111() : TypedNumberLevel(6) {}
};
REGISTER_COMPONENT(Level_111);
