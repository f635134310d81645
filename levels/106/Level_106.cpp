#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// The reflection shows the belly; these digits read the same upside down.
class Level_106 : public TypedNumberLevel {
 public:
  Level_106() : TypedNumberLevel(31181) {}
};
REGISTER_COMPONENT(Level_106);
