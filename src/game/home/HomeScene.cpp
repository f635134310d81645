/*
 * Passes the home screen's clicks on to the managers, popups and events that do the work, and
 * keeps no state of its own. The vibration setting is read from `DataManager` at each use, so a
 * toggle takes effect at the next vibration.
 */
#include "game/home/HomeScene.h"

#include "core/events/EventDispatcherExtension.h"
#include "engine/host/Host.h"
#include "game/audio/MusicManager.h"
#include "game/boxes/QuitBox.h"
#include "game/data/DataManager.h"
#include "game/rating/ViewFactory.h"
#include "game/rewards/daily/DailyRewardPanel.h"
#include "game/start/GameMgr.h"

REGISTER_COMPONENT(HomeScene);

using EventDispatcherExtension::PostEvent;

void HomeScene::Start() { MusicManager::Instance()->PlayBGMusic(); }

void HomeScene::OnBaseBack() {
  Debug::Info("OnBaseBack");
  QuitBox::Setup();
}

void HomeScene::OnClickPlay() { GameMgr::Instance()->StartGame(); }
void HomeScene::OnClickTask() { DailyRewardPanel::Open(); }
void HomeScene::OnClickChooseLevel(int index) { GameMgr::Instance()->StartLevel(index); }

void HomeScene::OnClickBackToChooseLevel() {
  // The event is posted before the interstitial is requested, here and in `OnClickSettings`.
  PostEvent(this, EventID::GO_SELECT_LEVEL);
  GameMgr::Instance()->ShowInterstitial();
}

void HomeScene::OnClickSettings() {
  PostEvent(this, EventID::GO_SETTING);
  GameMgr::Instance()->ShowInterstitial();
}

void HomeScene::SetOnOffVibration() { DataManager::SetOnVibration(!DataManager::OnVibration()); }

void HomeScene::VibrateDevice() {
  if (DataManager::OnVibration()) Host::Current().Vibrate();
}

// The language itself does not change. The event is reused because its listeners, such as
// `BaseLevel`, answer it by reading their texts again.
void HomeScene::ReloadFlag() { PostEvent(this, EventID::CHANGE_LANGUAGE); }
void HomeScene::Rate() { ViewFactory::Rate(); }
void HomeScene::CheckShowRate(int levelPass) { ViewFactory::CheckShowRate(levelPass); }
