#pragma once

#include "sdk/ads/contract/AdTable.h"
#include "sdk/ads/mix/MixDraw.h"

namespace W_SDK {

// The ad controller: holds the networks' records, and picks one for each request. A request that
// none can serve ends in silence.
class AdCtr : public IAdInterface {
 public:
  // Of two records with one key, the first is kept.
  void RegisterAd(std::unique_ptr<AdBase> record);
  void Init() override;
  void Update();
  void OnExitGame() override;

  bool IsBannerReady(ADTYPE type) override;
  void ShowBannerAd(ADTYPE type) override;
  void HideBannerAd() override;

  bool IsCubeReady(ADTYPE type) override;
  void ShowClueAd(ADTYPE type) override;
  void HideClueAd() override;

  bool IsExpressFeedReady(ADTYPE type) override;
  void ShowExpressFeedAd(ADTYPE type) override;
  void HideExpressFeedAd() override;

  bool IsInterAdReady(ADTYPE type) override;
  void ShowInterstitialAd(ADTYPE type) override;
  void ShowInterstitialAdConfig();

  bool IsRewardAdReady(ADTYPE type) override;
  bool IsRewardAdOk2(ADTYPE type);  // The same without a log line.
  void ShowRewardAd(ADTYPE type) override;
  void ShowRewardAdConfig() override;
  void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }

  LookCount lookCount;  // Of rewarded videos.
  LookCount lookInterstitialCount;
  AdTable m_AdDic;
};

}  // namespace W_SDK
