#pragma once

#include "sdk/ads/contract/AdType.h"

namespace W_SDK {

// What can be asked of an ad network. One overrides the kinds of advert that it offers; the rest
// are never ready and do nothing. An ADTYPE is the network that was asked for. Main thread only.
class IAdInterface {
 public:
  virtual ~IAdInterface() = default;

  virtual void Init() {}
  virtual void RetryInitSdk() {}

  // The banner along the bottom.
  virtual bool IsBannerReady(ADTYPE) { return false; }
  virtual void ShowBannerAd(ADTYPE) {}
  virtual void HideBannerAd() {}

  // The square in the middle of the screen, called both "cube" and "clue".
  virtual bool IsCubeReady(ADTYPE) { return false; }
  virtual void ShowClueAd(ADTYPE) {}
  virtual void HideClueAd() {}

  // Interstitials. The _WaitTime forms keep to the network's own waiting time.
  virtual bool IsInterAdReady(ADTYPE) { return false; }
  virtual bool IsInterAd_WaitTimeReady(ADTYPE) { return false; }
  virtual void ShowInterstitialAd_WaitTime(ADTYPE) {}
  virtual void ShowInterstitialAd(ADTYPE) {}

  virtual bool IsRewardAdReady(ADTYPE) { return false; }
  virtual void ShowRewardAd(ADTYPE) {}
  virtual void ShowRewardAdConfig() {}  // From the network that the ad mix draws.
  virtual void ShowRewardAd2() {}       // From any network.

  // A video that serves as an interstitial.
  virtual bool IsFullScreenVideoAdReady() { return false; }
  virtual void ShowFullScreenVideoAd() {}

  // The native feed advert.
  virtual void ShowExpressFeedAd(ADTYPE) {}
  virtual void HideExpressFeedAd() {}
  virtual bool IsExpressFeedReady(ADTYPE) { return false; }

  // The player has released the back key.
  virtual void OnExitGame() {}
};

}  // namespace W_SDK
