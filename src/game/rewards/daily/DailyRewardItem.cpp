#include "game/rewards/daily/DailyRewardItem.h"

#include "core/events/EventDispatcherExtension.h"
#include "game/data/DataManager.h"

REGISTER_COMPONENT(DailyRewardItem);

// The stored day is this cell's already. Storing it again would, on the seventh day, start the new
// week before the panel moves the day on, and so skip day 1.
int DailyRewardItem::ClaimMulti(int multi) {
  if (GetStateRewardItem() != StateRewardItem::CAN_CLAIM) return 0;
  if (!DataManager::CanClaimDailyRewardToday()) return 0;
  const int keys = RewardItem::ClaimMulti(multi);
  DataManager::SetCanClaimDailyRewardToday(false);
  EventDispatcherExtension::PostEvent(this, EventID::CLAIM_DAILY_REWARD);
  return keys;
}
