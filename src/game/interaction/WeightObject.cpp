/*
 * Registers the component under its name; its behaviour is just the reading of its weight.
 */
#include "game/interaction/WeightObject.h"

REGISTER_COMPONENT(WeightObject);
