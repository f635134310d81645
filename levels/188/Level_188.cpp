#include "levels/common/mechanisms/taps/HiddenObjectLevel.h"

// Four animals watch from the dark: an owl, a cat, a fox and a frog. Lit windows, fireflies and a
// scarecrow's buttons come in pairs too, but are no eyes.
class Level_188 : public HiddenPairsLevel {};
REGISTER_COMPONENT(Level_188);

class Level_188_Player : public HiddenPairPlayer<Level_188> {};
REGISTER_COMPONENT(Level_188_Player);
