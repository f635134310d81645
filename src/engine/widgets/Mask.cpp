/*
 * Registers the component, which holds only values.
 */
#include "engine/widgets/Mask.h"

REGISTER_COMPONENT(Mask);
