#include "levels/common/mechanisms/taps/HiddenObjectLevel.h"

// The moon is up in the afternoon, pale against the blue.
class Level_122 : public HiddenObjectLevel {};
REGISTER_COMPONENT(Level_122);

class Level_122_Player : public HiddenObjectPlayer<Level_122> {};
REGISTER_COMPONENT(Level_122_Player);
