/*
 * Hands its own name to WindowMgr, which hides and destroys it.
 */
#include "ui/windows/WindowBase.h"

#include "ui/windows/WindowMgr.h"

void WindowBase::Close() { WindowMgr::Instance()->CloseAndRecycle(eWindowName); }
