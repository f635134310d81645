/*
 * Registers HitArea only, since Graphic is abstract and cannot be made.
 */
#include "engine/widgets/Graphic.h"

REGISTER_COMPONENT(HitArea);
