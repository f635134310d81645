#include "levels/common/mechanisms/taps/HiddenObjectLevel.h"

// A chameleon takes the colour of what it sits on: pink on a pink flower.
class Level_123 : public HiddenObjectLevel {};
REGISTER_COMPONENT(Level_123);

class Level_123_Player : public HiddenObjectPlayer<Level_123> {};
REGISTER_COMPONENT(Level_123_Player);
