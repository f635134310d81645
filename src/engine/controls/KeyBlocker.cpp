/*
 * Counts the enabled blockers, so overlapping ones may end in any order.
 */
#include "engine/controls/KeyBlocker.h"

#include "engine/input/InputState.h"

REGISTER_COMPONENT(KeyBlocker);

void KeyBlocker::OnEnable() { ++InputState::Current().keyBlockers; }
void KeyBlocker::OnDisable() { --InputState::Current().keyBlockers; }
