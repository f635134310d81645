/*
 * Registers WWImageBox, whose constructor sets all that it does.
 */
#include "ui/graphics/WWImageBox.h"

REGISTER_COMPONENT(WWImageBox);
