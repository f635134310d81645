/*
 * Plays a reward video from the popup's button, and on its callback adds a key, tells the opener
 * and closes.
 */
#include "game/hints/MoreHintPanel.h"

#include "game/ads/AdMgr.h"
#include "game/data/DataManager.h"
#include "ui/windows/PopMgr.h"

REGISTER_COMPONENT(MoreHintPanel);

void MoreHintPanel::Setup(std::function<void()> _BuyCall) {
  if (auto* panel = PopMgr::Instance()->Open<MoreHintPanel>()) panel->BuyCall = std::move(_BuyCall);
}

void MoreHintPanel::Start() {
  btWatchAds->onClick.AddListener(
      this, [this] { AdMgr::Instance()->PlayRewardAd(this, [this] { OnVideoWatched(); }); });
}

void MoreHintPanel::OnVideoWatched() {
  // The key is added before `BuyCall` runs, so the callback can already count on it.
  DataManager::AddHint(1);
  if (BuyCall) BuyCall();
  Close();
}
