#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/answers/TypedNumberLevel.h"

// Opposite faces of a die add up to seven, so under 6, 2, 5, 1 and 3 lie 1, 5, 2, 6 and 4. The
// tick shows under the table, below the dice that the answer is about.
class Level_253 : public TicksAt<TypedNumberLevel> {
 public:
  Level_253() : TicksAt(15264) {}
};
REGISTER_COMPONENT(Level_253);
