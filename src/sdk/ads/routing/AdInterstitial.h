#pragma once

#include "sdk/ads/contract/AdTable.h"
#include "sdk/ads/mix/MixDraw.h"

// Routing of interstitials and full-screen videos. For six seconds of the server's clock after one
// was shown, none is ready.
namespace W_SDK::AdInterstitial {

AdReadiness IsInterAdReady(const AdTable& table, ADTYPE type);
// Whatever the clock says.
AdBase* GetFirstReadyAd(const AdTable& table);
// Tries that one network, or for A_Auto and A_Config the first that is ready.
bool InterstitialShow(const AdTable& table, ADTYPE type);

// From the network asked for, or else in the fixed order.
void ShowInterstitialAd(const AdTable& table, ADTYPE type);
// From the network that the ad mix draws.
void ShowInterstitialAdConfig(LookCount& look, const AdTable& table);
ADTYPE GetInterstitialOkExclude(ADTYPE excluded, const AdTable& table);
inline int GetAdLoacWeight(ADTYPE type) { return MixDraw::FixedWeight(type); }

}  // namespace W_SDK::AdInterstitial
