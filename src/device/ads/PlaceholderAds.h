#pragma once

#include "sdk/ads/network/AdPackage.h"

namespace device {

// The stand-in phone's ad package. Its adverts are cards of our own, and it needs no network.
class PlaceholderAds : public W_SDK::AdPackage {
 public:
  // Lets tests make one kind of advert fail, as a real network's would.
  struct Faults {
    bool failsToLoad = false;
    bool failsToShow = false;
  };

  // Throws unless it is the device's ad package.
  static PlaceholderAds& Current();

  void Start(const Configuration&, std::function<void()> onReady) override { onReady(); }
  void RunOnMainThread(std::function<void()> action) override;
  void LoadRewarded(const std::string& unitId, LoadCallback onResult) override;
  void LoadInterstitial(const std::string& unitId, LoadCallback onResult) override;

  Faults rewarded, interstitial;
};

}  // namespace device
