#pragma once

#include "engine/scene/Component.h"

// A finger that comes down on this node, or below it, gives pointer events as usual but never shows
// in Input. For what covers scripts that watch the fingers themselves.
class TouchBlocker : public Component {};
