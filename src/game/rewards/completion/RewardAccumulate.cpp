/*
 * Keeps the meter and the drawn reward in the preference store rather than in members, so that
 * they outlast this component. The draw and the claim are separate steps: the claim only passes on
 * the stored keys and leaves the meter as it is.
 */
#include "game/rewards/completion/RewardAccumulate.h"

#include "config/RemoteConfigController.h"
#include "engine/base/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/StoredValue.h"
#include "game/rewards/completion/RewardShowBox.h"

REGISTER_COMPONENT(RewardAccumulate);

namespace {

constexpr char kPercent[] = "percent_reward_accumulate";
constexpr char kReward[] = "Current_Value_RewardAccumulate";
constexpr int kBigReward = 2;  // Also the reward until one has been drawn.

}  // namespace

float RewardAccumulate::CurrentPercent() const { return StoredValue::Float(kPercent, 0, 0); }
void RewardAccumulate::SetCurrentPercent(float percent) {
  PlayerPrefs::SetFloat(kPercent, percent);
}

void RewardAccumulate::AddCurrentPercent() {
  // A full meter gains nothing more until it is set back.
  if (IsFull()) return;
  SetCurrentPercent(CurrentPercent() +
                    RemoteConfigController::GetFloatConfig("percent_add_reward_level", 10));
}

int RewardAccumulate::CurrentValueReward() const {
  // The cap keeps the doubled reward of RewardShowBox within an int: 1073741823 times 2 is
  // 2147483646.
  return StoredValue::Int(kReward, kBigReward, 1, INT_MAX / RewardShowBox::kVideoFactor);
}
void RewardAccumulate::SetCurrentValueReward(int keys) { PlayerPrefs::SetInt(kReward, keys); }

void RewardAccumulate::RandomRewardValue() {
  using RemoteConfigController::GetIntConfig;
  // At 10, rolls of 0 to 9 win the big reward, roughly one time in ten; at 0 none does.
  const bool isBig = Random::Range(0, 101) < GetIntConfig("percent_reward_3_accumulate", 10);
  SetCurrentValueReward(isBig ? kBigReward : GetIntConfig("num_reward_accumulate", 1));
}

void RewardAccumulate::ClaimReward(std::function<void()> actionClaimDone) {
  RewardShowBox::Setup()->Show(CurrentValueReward(), std::move(actionClaimDone));
}
