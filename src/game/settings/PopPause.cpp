/*
 * Opens and closes the pause popup; leaving for the level list also ends in Close, which sets the
 * time scale back to 1.
 */
#include "game/settings/PopPause.h"

#include "core/events/EventDispatcherExtension.h"
#include "game/view/GameViewMgr.h"
#include "ui/windows/PopMgr.h"

REGISTER_COMPONENT(PopPause);

void PopPause::Open() { PopMgr::Instance()->Open<PopPause>(); }

void PopPause::Close() {
  PopBase::Close();
  Time::SetScale(1);
}

void PopPause::Btn_Home() {
  EventDispatcherExtension::PostEvent(this, EventID::GO_SELECT_LEVEL);
  GameViewMgr::Instance()->CloseGameView();
  Close();
}
