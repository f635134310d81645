#include "game/rewards/LevelRewards.h"

#include "config/RemoteConfigController.h"
#include "game/data/DataManager.h"
#include "game/rewards/lucky/RewardLuckyBox.h"
#include "game/rewards/lucky/SecondsSince.h"
#include "game/start/GameMgr.h"

namespace {

// The first start offers no daily reward, so this is where a new player meets it.
constexpr int kDailyRewardLevel = 3;

bool IsLuckyBoxDue() {
  return SecondsSince(DataManager::TimeOpenRewardLucky()) >
         DataManager::TimeDelayShowRewardLucky() * 60;
}

}  // namespace

void OfferLevelRewards() {
  const int highest = DataManager::GetHighestLevelUnlocked();
  const int firstLucky = RemoteConfigController::GetIntConfig("level_show_reward_end_game", 5);
  if (highest == firstLucky) {
    RewardLuckyBox::Setup()->ShowClaim();
  } else if (highest > firstLucky && IsLuckyBoxDue()) {
    RewardLuckyBox::Setup()->Show();
  }
  if (highest == kDailyRewardLevel) GameMgr::Instance()->ShowDailyReward();
}
