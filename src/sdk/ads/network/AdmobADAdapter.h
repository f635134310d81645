#pragma once

#include "sdk/ads/contract/IAdInterface.h"
#include "sdk/ads/network/AdPackage.h"

namespace W_SDK {

// Drives the ad package: starts it after the player's consent, and keeps one rewarded video and one
// interstitial loaded. It lasts as long as the run, and so outlives its callbacks.
class AdmobADAdapter : public IAdInterface {
 public:
  // The one adapter, started on first use.
  static AdmobADAdapter* Create();

  void Init() override;

  bool IsRewardAdReady(ADTYPE) override { return rewardedAd && rewardedAd->CanShow(); }
  void ShowRewardAd(ADTYPE type) override;

  bool IsInterAdReady(ADTYPE) override { return interstitialAd && interstitialAd->CanShow(); }
  bool IsInterAd_WaitTimeReady(ADTYPE type) override { return IsInterAdReady(type); }
  void ShowInterstitialAd(ADTYPE type) override;
  void ShowInterstitialAd_WaitTime(ADTYPE type) override { ShowInterstitialAd(type); }

 private:
  using Step = void (AdmobADAdapter::*)();

  void InitSDK();
  // In game time.
  void After(float seconds, Step step);
  // The handlers that both kinds share. `kind` begins their log lines.
  FullScreenAd::Events EventsOf(const std::string& kind, Step onClosed, Step reload);

  void LoadRewardedAd();
  void OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& error);
  void OnRewardedClosed();

  void LoadInterstitialAd();
  void OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& error);
  void OnInterstitialClosed();

  std::string _adVideoId;   // The unit of rewarded videos.
  std::string _adInsertID;  // The unit of interstitials.
  std::shared_ptr<FullScreenAd> rewardedAd, interstitialAd;
  bool isInit = false;
};

}  // namespace W_SDK
