#include "device/ads/PlaceholderAds.h"

#include <stdexcept>

#include "core/schedule/Loom.h"
#include "device/ads/AdCard.h"
#include "engine/base/Services.h"

namespace device {
namespace {

class PlaceholderAd : public W_SDK::FullScreenAd {
 public:
  PlaceholderAd(std::string scene, const PlaceholderAds::Faults& faults)
      : scene_(std::move(scene)), faults_(faults) {}

  bool CanShow() const override { return !isUsed_; }
  std::string ResponseInfo() const override { return "placeholder " + scene_; }

  void Show(RewardCallback onReward) override {
    isUsed_ = true;
    if (faults_.failsToShow) return events.failedToOpen("the placeholder was set to fail");
    AdCard::Open(scene_, [onReward, closed = events.closed](bool wasWatched) {
      if (wasWatched && onReward) onReward("key", 1);
      closed();
    });
    events.opened();
    events.impression();
  }

 private:
  const std::string scene_;
  const PlaceholderAds::Faults& faults_;
  bool isUsed_ = false;
};

void Load(const std::string& scene, const PlaceholderAds::Faults& faults, const std::string& unitId,
          const PlaceholderAds::LoadCallback& onResult) {
  if (unitId.empty()) return onResult(nullptr, "the unit id is empty");
  if (faults.failsToLoad) return onResult(nullptr, "the placeholder was set to fail");
  onResult(std::make_shared<PlaceholderAd>(scene, faults), "");
}

}  // namespace

PlaceholderAds& PlaceholderAds::Current() {
  auto* package = dynamic_cast<PlaceholderAds*>(Services::Find<W_SDK::AdPackage>());
  if (!package) throw std::logic_error("the placeholder adverts are not installed");
  return *package;
}

void PlaceholderAds::RunOnMainThread(std::function<void()> action) {
  W_SDK::Loom::QueueOnMainThread(std::move(action));
}

void PlaceholderAds::LoadRewarded(const std::string& unitId, LoadCallback onResult) {
  Load("RewardedAd", rewarded, unitId, onResult);
}

void PlaceholderAds::LoadInterstitial(const std::string& unitId, LoadCallback onResult) {
  Load("InterstitialAd", interstitial, unitId, onResult);
}

}  // namespace device
