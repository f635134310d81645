#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// An iron ship, a log, a beach ball and a watermelon all float; only the little coin on the quay
// sinks. The scene's things answer for themselves.
class Level_252 : public EndsOnWin<BaseLevel> {};
REGISTER_COMPONENT(Level_252);
