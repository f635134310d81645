/*
 * Shows either the skip button or the video offer, depending on whether the player's keys cover
 * the price. Skipping closes the box and leaves the payment to `UseHint` of the game view. A
 * watched video adds one key and leaves the box open.
 */
#include "game/hints/SkipBox.h"

#include "core/events/EventDispatcherExtension.h"
#include "game/ads/AdMgr.h"
#include "game/data/DataManager.h"
#include "game/view/GameViewMgr.h"
#include "ui/windows/PopMgr.h"

REGISTER_COMPONENT(SkipBox);

void SkipBox::Setup() { PopMgr::Instance()->Open<SkipBox>(); }

void SkipBox::Start() {
  watchVideoBtn->onClick.AddListener(this, [this] { OfferVideo(); });
  skipBtn->onClick.AddListener(this, [this] { Skip(); });
  // Keys may change while the box is open, and this swaps the two offers when they do.
  EventDispatcherExtension::RegisterListener(this, EventID::HINT_CHANGE, [this] { Refresh(); });
  Refresh();
}

void SkipBox::Refresh() {
  const bool canPay = DataManager::Hint() >= GameView01::kSkipPrice;
  skipBtn->SetActive(canPay);
  addHintObj->SetActive(!canPay);
}

void SkipBox::Skip() {
  Close();
  GameViewMgr::View()->UseHint(GameView01::kSkipPrice, ReasonUseHint::SkipLevel);
}

void SkipBox::OfferVideo() {
  AdMgr::Instance()->PlayRewardAd(this, [] { DataManager::AddHint(1); });
}
