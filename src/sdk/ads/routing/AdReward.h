#pragma once

#include "sdk/ads/contract/AdTable.h"
#include "sdk/ads/mix/MixDraw.h"

// Routing of rewarded videos.
namespace W_SDK::AdReward {

AdReadiness IsRewardAdReady(const AdTable& table, ADTYPE type);
AdBase* GetFirstReadyAd(const AdTable& table);
// Tries that one network, or for A_Auto and A_Config the first that is ready.
bool RewardVideoShow(const AdTable& table, ADTYPE type);

// From the network asked for, or else in the fixed order. One that the mix has drawn more than once
// in a row comes last.
void ShowRewardAd(const LookCount& look, const AdTable& table, ADTYPE type);
// From the network that the ad mix draws.
void ShowRewardAdConfig(LookCount& look, const AdTable& table);
ADTYPE GetRewardOkExclude(ADTYPE excluded, const AdTable& table);
inline int GetAdLoacWeight(ADTYPE type) { return MixDraw::FixedWeight(type); }

}  // namespace W_SDK::AdReward
