#include "levels/common/mechanisms/answers/CodeSlotsLevel.h"

// Each monkey has eaten as many bananas as lie peeled at its feet: 1, 2, 2 and 4. The whole ones
// in their hands are not eaten yet.
class Level_230 : public CodeSlotsLevel {
 public:
  Level_230() : CodeSlotsLevel("1224") {}
};
REGISTER_COMPONENT(Level_230);
