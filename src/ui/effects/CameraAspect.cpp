/*
 * Registers CameraAspect, which holds one number and has no behaviour.
 */
#include "ui/effects/CameraAspect.h"

REGISTER_COMPONENT(CameraAspect);
