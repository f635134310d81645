/*
 * Decides which rewards to open from the highest unlocked level, the configured first lucky level
 * and the time since the lucky box was last opened. Building ahead asks the same question about
 * the lucky box as the offer does, but each works out the answer afresh from the stored state.
 */
#include "game/rewards/LevelRewards.h"

#include "config/RemoteConfigController.h"
#include "game/data/DataManager.h"
#include "game/rating/RateBox.h"
#include "game/rating/ViewFactory.h"
#include "game/rewards/lucky/RewardLuckyBox.h"
#include "game/rewards/lucky/SecondsSince.h"
#include "game/start/GameMgr.h"

namespace {

// The first start offers no daily reward, so this is where a new player meets it.
constexpr int kDailyRewardLevel = 3;

bool IsLuckyBoxDue() {
  // The delay is in minutes: 30 makes the box due after more than 1800 seconds.
  return SecondsSince(DataManager::TimeOpenRewardLucky()) >
         DataManager::TimeDelayShowRewardLucky() * 60;
}

enum class LuckyOffer { kNone, kClaim, kDrawn };

LuckyOffer LuckyOfferNow() {
  const int highest = DataManager::GetHighestLevelUnlocked();
  const int firstLucky = RemoteConfigController::GetIntConfig("level_show_reward_end_game", 5);
  // At exactly this level the delay is not looked at.
  if (highest == firstLucky) return LuckyOffer::kClaim;
  if (highest > firstLucky && IsLuckyBoxDue()) return LuckyOffer::kDrawn;
  return LuckyOffer::kNone;
}

}  // namespace

void OfferLevelRewards() {
  const LuckyOffer offer = LuckyOfferNow();
  if (offer == LuckyOffer::kClaim) {
    RewardLuckyBox::Setup()->ShowClaim();
  } else if (offer == LuckyOffer::kDrawn) {
    RewardLuckyBox::Setup()->Show();
  }
  // Independent of the lucky box: with the first lucky level set to 3, both would open.
  if (DataManager::GetHighestLevelUnlocked() == kDailyRewardLevel) {
    GameMgr::Instance()->ShowDailyReward();
  }
}

void BuildLevelRewardsAhead() {
  if (LuckyOfferNow() != LuckyOffer::kNone) RewardLuckyBox::BuildAhead();
  if (ViewFactory::WillShowRate(DataManager::CurrentLevel())) RateBox::BuildAhead();
}

void DrawLevelRewardsAhead() {
  RewardLuckyBox::DrawAhead();
  RateBox::DrawAhead();
}

void DropLevelRewardsAhead() {
  RewardLuckyBox::DropAhead();
  RateBox::DropAhead();
}
