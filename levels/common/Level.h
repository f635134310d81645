#pragma once

// What nearly every level script needs.

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "game/level/BaseLevel.h"
