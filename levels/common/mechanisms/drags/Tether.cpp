/*
 * Registers Tether as a component; its code is in the header.
 */
#include "levels/common/mechanisms/drags/Tether.h"

REGISTER_COMPONENT(Tether);
