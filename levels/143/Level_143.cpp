#include "levels/common/mechanisms/taps/HiddenObjectLevel.h"

// The small animals far off are grown-ups. The baby peeps out of a pouch.
class Level_143 : public HiddenObjectLevel {};
REGISTER_COMPONENT(Level_143);

class Level_143_Player : public HiddenObjectPlayer<Level_143> {};
REGISTER_COMPONENT(Level_143_Player);
