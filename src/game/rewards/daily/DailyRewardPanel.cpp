/*
 * Shows the row of daily rewards and pays out the one that is due. Start stores whether today can
 * still be claimed, then fills each cell, and the cell found claimable wires both buttons to
 * itself. A claim pays through the cell and then moves the stored day on, while the
 * CLAIM_DAILY_REWARD event closes the panel.
 */
#include "game/rewards/daily/DailyRewardPanel.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/time/TimeManager.h"
#include "game/ads/AdMgr.h"
#include "game/data/DataManager.h"
#include "game/start/GameMgr.h"
#include "ui/localization/Localization.h"
#include "ui/windows/PopMgr.h"

REGISTER_COMPONENT(DailyRewardPanel);

namespace {

constexpr int kVideoFactor = 3;

// With day 2 due and unclaimed, days 0 and 1 are CLAIMED, 2 is CAN_CLAIM and later ones NOT_CLAIM.
// After the claim day 3 is due, but stays NOT_CLAIM while the flag is false.
StateRewardItem StateOfDay(int day) {
  const int due = DataManager::DailyRewardID();
  if (day < due) return StateRewardItem::CLAIMED;
  const bool isOpen = day == due && DataManager::CanClaimDailyRewardToday();
  return isOpen ? StateRewardItem::CAN_CLAIM : StateRewardItem::NOT_CLAIM;
}

}  // namespace

void DailyRewardPanel::Open() { PopMgr::Instance()->Open<DailyRewardPanel>(); }

bool DailyRewardPanel::IsNewDay() {
  return TimeManager::IsPassTheDay(DataManager::LastTimeOpenGame(), DateTime::Now());
}

void DailyRewardPanel::Start() {
  const bool canClaim = IsNewDay();
  // Must be stored before the cells are filled, since StateOfDay reads it back.
  DataManager::SetCanClaimDailyRewardToday(canClaim);
  claimNowBtn->SetActive(canClaim);
  claimVideoBtn->SetActive(canClaim);
  comeBack->SetActive(!canClaim);
  EventDispatcherExtension::RegisterListener(this, EventID::CLAIM_DAILY_REWARD,
                                             [this] { OnHandleClaim(); });
  for (int day = 0; day < std::ssize(lsDailyRewardItems); ++day) ShowDay(day);
}

void DailyRewardPanel::ShowDay(int day) {
  DailyRewardItem* item = lsDailyRewardItems[day];
  // Keys and label go by the place in the list, but the state by the cell's ID, so the two must
  // agree.
  const int keys = GameMgr::Instance()->dataContains->GameConfig.lsDailyRewardWood.at(day);
  const StateRewardItem state = StateOfDay(item->ID);
  item->InitData(fmt::format(fmt::runtime(Localization::Get("lb_day")), day + 1), keys, state);
  if (state == StateRewardItem::CAN_CLAIM) Offer(item, keys);
}

// The day moves on only with a claim that the cell has honoured, so a double tap skips none.
void DailyRewardPanel::Offer(DailyRewardItem* item, int keys) {
  valueVideoTxt->text = fmt::format("+{}", kVideoFactor * keys);
  const auto take = [this, item](int multi) {
    // Checked when the keys are about to be paid, so a video that ends after a claim by the other
    // button adds nothing.
    if (!DataManager::CanClaimDailyRewardToday()) return;
    item->ClaimMulti(multi);
    Claim();
  };
  claimNowBtn->onClick.AddListener(this, [take] { take(1); });
  claimVideoBtn->onClick.AddListener(this, [this, take] {
    AdMgr::Instance()->PlayRewardAd(this, [take] { take(kVideoFactor); });
  });
}

void DailyRewardPanel::Claim() {
  DataManager::SetLastTimeOpenGame(DateTime::Now());
  DataManager::SetDailyRewardID(DataManager::DailyRewardID() + 1);
  DataManager::SetCanClaimDailyRewardToday(false);
}
