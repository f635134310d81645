/*
 * Opens the popup without data, so it is not told which level was tapped.
 */
#include "game/home/PopLevelLockTip.h"

#include "ui/windows/PopMgr.h"

REGISTER_COMPONENT(PopLevelLockTip);

void PopLevelLockTip::Setup() { PopMgr::Instance()->Open<PopLevelLockTip>(); }
