/*
 * Registers the component, which adds no members or behaviour of its own.
 */
#include "engine/controls/TouchBlocker.h"

REGISTER_COMPONENT(TouchBlocker);
