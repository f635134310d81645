/*
 * Registers SelfDefine as a component; the abstract RefreshableBehaviour is not registered here.
 */
#include "ui/windows/Markers.h"

REGISTER_COMPONENT(SelfDefine);
