/*
 * Takes full-screen adverts through consent, package start, loading, showing and reloading.
 * Package callbacks that touch the adapter pass through OnMainThread, so its fields need no lock.
 * Both kinds of advert share the handlers of EventsOf, but a rewarded video is reloaded as soon as
 * it closes and an interstitial after a delay.
 */
#include "sdk/ads/network/AdmobADAdapter.h"

#include "core/events/EventCenter.h"
#include "core/schedule/DelayCallAction.h"
#include "engine/base/Services.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/contract/AdBase.h"
#include "sdk/ads/network/AdAssets.h"
#include "sdk/consent/GoogleGDPR.h"

namespace W_SDK {
namespace {

// Seconds.
constexpr float kConsentTimeout = 10;
// Applies to rewarded videos only.
constexpr float kRetryAfterFailedLoad = 15;
constexpr float kRetryAfterFailedShow = 5;
constexpr float kReloadAfterInterstitial = 3;

// Devices that are only ever served test adverts.
constexpr char kSimulator[] = "SIMULATOR";
constexpr char kTestDevice[] = "0123456789ABCDEF0123456789ABCDEF";

// Dereferences without a check, so it may be called only once InitSDK has found the package.
AdPackage& Package() { return *Services::Find<AdPackage>(); }

// A callback for the package that hands its arguments to `action` on the main thread.
template <class Action>
auto OnMainThread(Action action) {
  // The arguments are taken by value and copied into the inner lambda, because the action runs in
  // a later frame, when the package's own strings may be gone. The package is looked up here, when
  // the wrapper is made, and not on the callback's thread.
  return [action, &package = Package()](auto... args) {
    package.RunOnMainThread([action, args...] { action(args...); });
  };
}

}  // namespace

AdmobADAdapter* AdmobADAdapter::Create() {
  auto& Adapter = RunState<std::unique_ptr<AdmobADAdapter>>();
  if (!Adapter) {
    // Stored before Init runs, so a nested Create would find this adapter instead of building a
    // second one.
    Adapter = std::make_unique<AdmobADAdapter>();
    Adapter->Init();
  }
  return Adapter.get();
}

void AdmobADAdapter::Init() {
  std::string json;
  // Without the record both ids stay empty, which turns interstitials off in LoadInterstitialAd.
  if (const auto asset = AdBase::GetConfig<AdmobAsset>("AdmobAsset", json)) {
    _adVideoId = asset->RewardVideoCodeID;
    _adInsertID = asset->InterteristalCodeID;
  }
  // The consent callback and the timeout both lead to InitSDK, and whichever comes first starts
  // the package. Without the timeout, a request that never calls back would leave the game without
  // adverts.
  GoogleGDPR::Instance()->RequestGDPR([this] { InitSDK(); });
  After(kConsentTimeout, &AdmobADAdapter::InitSDK);
}

void AdmobADAdapter::InitSDK() {
  // std::exchange sets the flag and returns its old value, so the second trigger stops here. The
  // flag is set before the package is looked for, so a device without one is not tried again.
  if (std::exchange(isInit, true)) return;
  if (!Services::Find<AdPackage>()) return Debug::Warning("the device has no ad package");
  const AdPackage::Configuration configuration{.pausesGameInBackground = true,
                                               .isChildDirected = std::nullopt,
                                               .testDeviceIds = {kSimulator, kTestDevice}};
  Package().Start(configuration, OnMainThread([this] {
                    LoadRewardedAd();
                    LoadInterstitialAd();
                  }));
}

void AdmobADAdapter::After(float seconds, Step step) {
  DelayCallAction::Instance()->DelayStart(seconds, std::bind_front(step, this));
}

FullScreenAd::Events AdmobADAdapter::EventsOf(const std::string& kind, Step onClosed, Step reload) {
  FullScreenAd::Events events;
  // The handlers that only log run on whatever thread the package uses. `closed` and
  // `failedToOpen` change the adapter or schedule work, so they are moved to the main thread.
  events.paid = [kind](int64_t value, const std::string& currency) {
    Debug::Info("{} ad paid {} {}.", kind, value, currency);
  };
  events.impression = [kind] { Debug::Info("{} ad recorded an impression.", kind); };
  events.clicked = [kind] { Debug::Info("{} ad was clicked.", kind); };
  events.opened = [kind] { Debug::Info("{} ad full screen content opened.", kind); };
  events.closed = OnMainThread(std::bind_front(onClosed, this));
  events.failedToOpen = OnMainThread([this, kind, reload](const std::string& error) {
    Debug::Error("{} ad failed to open full screen content with error : {}", kind, error);
    // The advert that failed stays in its field until `reload` drops it, five seconds later.
    After(kRetryAfterFailedShow, reload);
  });
  return events;
}

void AdmobADAdapter::LoadRewardedAd() {
  // Gives up the old advert before asking for another. IsRewardAdReady answers false from here
  // until OnRewardedLoaded stores the new one.
  rewardedAd = nullptr;
  Debug::Info("==== 加载激励广告 Loading the rewarded ad. {}", _adVideoId);
  Package().LoadRewarded(_adVideoId,
                         OnMainThread(std::bind_front(&AdmobADAdapter::OnRewardedLoaded, this)));
}

void AdmobADAdapter::OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad, const std::string& error) {
  if (!ad || !error.empty()) {
    Debug::Error("==激励广告加载错误Rewarded ad failed to load an ad with error : {}", error);
    return After(kRetryAfterFailedLoad, &AdmobADAdapter::LoadRewardedAd);
  }
  Debug::Info("Rewarded ad loaded with response : {}", ad->ResponseInfo());
  // The handlers are attached before the advert is stored, because once it is in `rewardedAd` it
  // can be shown, and a close without handlers would never trigger the next load.
  ad->events =
      EventsOf("Rewarded", &AdmobADAdapter::OnRewardedClosed, &AdmobADAdapter::LoadRewardedAd);
  rewardedAd = std::move(ad);
}

void AdmobADAdapter::ShowRewardAd(ADTYPE type) {
  if (!IsRewardAdReady(type)) return;
  // RewardComplete is sent from the reward callback alone. A video closed without earning the
  // reward sends only the two close events.
  rewardedAd->Show(OnMainThread([](const std::string& rewardType, double amount) {
    Debug::Info("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", rewardType, amount);
    EventCenter::SendEvent(EventCenterName::RewardComplete);
  }));
}

void AdmobADAdapter::OnRewardedClosed() {
  Debug::Info("Rewarded Ad full screen content closed.");
  EventCenter::SendEvent(EventCenterName::RewardClose);
  EventCenter::SendEvent(EventCenterName::AdClose);
  // OnMainThread has put this off to a later frame, so the advert is not released from inside its
  // own `closed` event.
  LoadRewardedAd();
}

void AdmobADAdapter::LoadInterstitialAd() {
  interstitialAd = nullptr;
  if (_adInsertID.empty()) return;
  Debug::Info("==== 加载插页广告 . {}", _adInsertID);
  Package().LoadInterstitial(
      _adInsertID, OnMainThread(std::bind_front(&AdmobADAdapter::OnInterstitialLoaded, this)));
}

void AdmobADAdapter::OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad,
                                          const std::string& error) {
  if (!ad || !error.empty()) {
    return Debug::Error("interstitial ad failed to load an ad with error : {}", error);
  }
  Debug::Info("Interstitial ad loaded with response : {}", ad->ResponseInfo());
  ad->events = EventsOf("Interstitial", &AdmobADAdapter::OnInterstitialClosed,
                        &AdmobADAdapter::LoadInterstitialAd);
  interstitialAd = std::move(ad);
}

void AdmobADAdapter::ShowInterstitialAd(ADTYPE type) {
  if (!IsInterAdReady(type)) return Debug::Error("Interstitial ad is not ready yet.");
  Debug::Info("Showing interstitial ad.");
  interstitialAd->Show();
}

void AdmobADAdapter::OnInterstitialClosed() {
  Debug::Info("Interstitial ad full screen content closed.");
  AdManager::Instance()->ResetInterstitialAdWaitTime();
  // Until the delayed load begins, the closed advert is still held in `interstitialAd`, and
  // readiness rests on its CanShow.
  After(kReloadAfterInterstitial, &AdmobADAdapter::LoadInterstitialAd);
}

}  // namespace W_SDK
