#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// Three lines cross under the harbour. The fish is right below one angler, but hangs on his
// neighbour's line; the scene's anglers answer for themselves.
class Level_211 : public EndsOnWin<BaseLevel> {};
REGISTER_COMPONENT(Level_211);
