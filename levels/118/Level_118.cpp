#include "levels/common/mechanisms/taps/HiddenObjectLevel.h"

// Grandpa hunts for the glasses that sit on his own head.
class Level_118 : public HiddenObjectLevel {};
REGISTER_COMPONENT(Level_118);

class Level_118_Player : public HiddenObjectPlayer<Level_118> {};
REGISTER_COMPONENT(Level_118_Player);
