#include "levels/common/mechanisms/taps/PairMatchLevel.h"

// Babies to their mothers against the clock. Some look nothing like them.
class Level_202 : public PairMatchLevel {};
REGISTER_COMPONENT(Level_202);

class Level_202_Button : public PairMatchButton {};
REGISTER_COMPONENT(Level_202_Button);
