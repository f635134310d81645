/*
 * Passes the name set by PopMgr on opening back to it, to be hidden and destroyed.
 */
#include "ui/windows/PopBase.h"

#include "ui/windows/PopMgr.h"

void PopBase::Close() { PopMgr::Instance()->CloseAndRecycle(ePopName); }
