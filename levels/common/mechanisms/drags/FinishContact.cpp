/*
 * Registers ContactRelay as a component; its behaviour is in the header.
 */
#include "levels/common/mechanisms/drags/FinishContact.h"

REGISTER_COMPONENT(ContactRelay);
