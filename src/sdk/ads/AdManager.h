#pragma once

#include <functional>
#include <memory>
#include <queue>

#include "core/singleton/ComponentSingleton.h"
#include "sdk/ads/contract/AdType.h"

namespace W_SDK {

class AdCtr;

// The ad front: the one way into the ad stack. It paces interstitials, and hands the networks'
// results to the callers in its next frame step. Main thread only.
class AdManager : public Wendrel::Core::ComponentSingleton<AdManager> {
 public:
  using Action = std::function<void()>;
  using RewardCallback = std::function<void(bool isEarned)>;
  static constexpr Wendrel::Core::ComponentSingletonAttribute kAttribute{"W_SDK/AdManager"};

  AdManager();
  ~AdManager() override;

  static void Create() { Instance()->Init(); }
  void Init();
  void RetryInitSdk();
  // Made on first use.
  W_SDK::AdCtr* AdCtr();

  // Hooks that run when a rewarded video, or any advert, has closed or failed.
  static Action& OnRewardClose();
  static Action& OnAdClose();
  void AdClose();

  bool IsBannerReady();
  void ShowBannerAd();
  void HideBannerAd();
  // The square in the middle of the screen.
  bool IsCubeReady();
  void ShowClueAd();
  void HideClueAd();
  bool IsExpressFeedReady(ADTYPE type);
  void ShowExpressFeedAd(ADTYPE type);
  void HideExpressFeedAd();

  // Only the _WaitTime forms keep to the cool-down.
  bool IsInterAdOk(ADTYPE type);
  bool IsInterAd_WaitTimeOk();
  void ShowInterstitialAd_WaitTime(Action onClose = {});
  void ShowInterstitialAd(Action onClose, ADTYPE type);
  void ShowInterstitialAd(ADTYPE type) { ShowInterstitialAd({}, type); }
  void SetInterstitialAdWaitTime(float seconds) { waitTime = interstitialAdWaitTime = seconds; }
  void ResetInterstitialAdWaitTime() { interstitialAdWaitTime = waitTime; }
  bool IsFullScreenVideoAdReady();
  void ShowFullScreenVideoAd();

  // The callback stays until the next request replaces it. It gets false when the network reports a
  // failure, and is not run at all when no video was ready or the player closed it early.
  bool IsRewardAdOk(ADTYPE type);
  void ShowRewardAd(RewardCallback callback, ADTYPE type);
  void ShowRewardAdConfig(RewardCallback callback);
  void ShowRewardAd2();  // With the last request's callback.

  bool CanShowPause() const { return true; }
  // Tells the networks that the back key was released.
  void ExitGame();

  bool IsInit = false;
  std::unique_ptr<W_SDK::AdCtr> m_AdCtr;  // Until there is one, nothing is ready.
  // Seconds of game time: the cool-down after each interstitial, and what is left of it.
  float waitTime = 5;
  float interstitialAdWaitTime = 180;

  // Free for a network's use; the front reads none of them.
  bool m_IsRewardRing = false;
  bool m_IsInterstitial = false;
  bool isBannerShow = false;
  int startShowRewardTime = 0;

 private:
  void Update() override;
  void CoolDown();
  void LogIfNotInit() const;

  // The networks' results, from the SDK event bus.
  void OnRewardComplete();
  void OnAdRewardClose();
  void OnInterstitialClose();
  void RewardFail();

  // The native side's messages.
  void NativeRewardComplete(const std::string& ignored);
  void NativeRewardClose(const std::string&) { OnAdRewardClose(); }
  void NativeInterstitialClose(const std::string&) { OnInterstitialClose(); }
  void AdLog(const std::string& text);

  std::queue<Action> callbackQueue;
  bool isInterstitialWaitTimeOK = false;
  RewardCallback OnAdRewarded;
  Action OnAdInterstitialClose;

  SCENE_METHODS(NativeRewardComplete, NativeRewardClose, NativeInterstitialClose, AdLog);
};

}  // namespace W_SDK
