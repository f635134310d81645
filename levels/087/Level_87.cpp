#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// The cup costs 75 and the lid 5.
class Level_87 : public TypedNumberLevel {
 public:
  Level_87() : TypedNumberLevel(75) {}
};
REGISTER_COMPONENT(Level_87);
