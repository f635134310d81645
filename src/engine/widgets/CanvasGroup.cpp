/*
 * Registers the component, which holds settings and has no behaviour itself.
 */
#include "engine/widgets/CanvasGroup.h"

REGISTER_COMPONENT(CanvasGroup);
