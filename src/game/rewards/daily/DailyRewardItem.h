#pragma once

#include "game/rewards/daily/RewardItem.h"

// One day of the daily reward. It pays only while it is due, and then posts CLAIM_DAILY_REWARD.
class DailyRewardItem : public RewardItem {
 public:
  void Start() override {}  // The panel's buttons claim, not the cell's own.
  int ClaimMulti(int multi) override;
};
