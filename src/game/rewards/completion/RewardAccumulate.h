#pragma once

#include <functional>

#include "engine/scene/Node.h"

// The meter that each newly completed level fills a little, and the keys that it pays when full.
// Both are in the preference store, and reach storage with its next save.
class RewardAccumulate : public Component {
 public:
  static constexpr float kFull = 100;

  // May be above 100.
  float CurrentPercent() const;
  void SetCurrentPercent(float percent);
  bool IsFull() const { return CurrentPercent() >= kFull; }
  // Adds one level's share, unless it is full.
  void AddCurrentPercent();

  // The keys of the next reward.
  int CurrentValueReward() const;
  void SetCurrentValueReward(int keys);
  void RandomRewardValue();

  // Opens the box that hands them out. Emptying the meter is left to `actionClaimDone`.
  void ClaimReward(std::function<void()> actionClaimDone);
};
