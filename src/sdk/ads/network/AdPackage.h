#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace W_SDK {

// A loaded rewarded video or interstitial. It is shown once; dropping it releases it.
class FullScreenAd {
 public:
  using RewardCallback = std::function<void(const std::string& type, double amount)>;

  // All are set before the advert is shown.
  struct Events {
    std::function<void(int64_t value, const std::string& currency)> paid;
    std::function<void()> impression, clicked, opened, closed;
    std::function<void(const std::string& error)> failedToOpen;
  };

  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  // An interstitial takes no callback.
  virtual void Show(RewardCallback onReward = {}) = 0;
  // Where the advert came from, for the log.
  virtual std::string ResponseInfo() const = 0;

  Events events;
};

// The ad network's package, which the device provides (see Services.h). Its callbacks and events
// may come on any thread.
class AdPackage {
 public:
  // An advert, or else why there is none.
  using LoadCallback =
      std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

  struct Configuration {
    bool pausesGameInBackground = false;  // Acts on Apple devices only.
    std::optional<bool> isChildDirected;
    std::vector<std::string> testDeviceIds;
  };

  virtual ~AdPackage() = default;

  virtual void Start(const Configuration& configuration, std::function<void()> onReady) = 0;
  // From any thread: runs the action on the main one, in the next frame.
  virtual void RunOnMainThread(std::function<void()> action) = 0;
  // Requests carry no targeting.
  virtual void LoadRewarded(const std::string& unitId, LoadCallback onResult) = 0;
  virtual void LoadInterstitial(const std::string& unitId, LoadCallback onResult) = 0;
};

}  // namespace W_SDK
