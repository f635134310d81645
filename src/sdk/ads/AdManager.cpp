// AdManager: its start, its frame step and the requests.
#include "sdk/ads/AdManager.h"

#include "core/events/EventCenter.h"
#include "sdk/ads/NativeCallBack.h"
#include "sdk/ads/routing/AdCtr.h"

namespace W_SDK {

using enum ADTYPE;

// Both are defined here, where AdCtr.h completes the type: the header only declares it, and a
// unique_ptr needs the full type to delete its object.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

AdCtr* AdManager::AdCtr() {
  // Inside the class the plain name means this method, so the type needs its namespace. Init is
  // the one caller here; the other methods test m_AdCtr and never create a controller.
  if (!m_AdCtr) m_AdCtr = std::make_unique<W_SDK::AdCtr>();
  return m_AdCtr.get();
}

void AdManager::Init() {
  if (IsInit) return;  // A second set of listeners would pay every reward twice.
  Debug::Info("===AdManager init");
  // Starts the first cool-down. From the initial 180, the first paced interstitial waits three
  // minutes; the following ones wait waitTime, 5 seconds unless SetInterstitialAdWaitTime changes
  // both.
  isInterstitialWaitTimeOK = false;
  NativeCallBack::Create();
  AdRandomCtr::InitRandomConfig();
  AdCtr()->Init();
  EventCenter::AddEvent(this, EventCenterName::RewardComplete, [this] { OnRewardComplete(); });
  EventCenter::AddEvent(this, EventCenterName::RewardClose, [this] { OnAdRewardClose(); });
  EventCenter::AddEvent(this, EventCenterName::InterstitialClose,
                        [this] { OnInterstitialClose(); });
  EventCenter::AddEvent(this, EventCenterName::RewardFail, [this] { RewardFail(); });
  IsInit = true;
}

void AdManager::RetryInitSdk() {
  if (m_AdCtr) m_AdCtr->RetryInitSdk();
}

void AdManager::Update() {
  CoolDown();
  while (!callbackQueue.empty()) {
    // Taken off the queue before it runs, so the callback may cause further results to be pushed.
    // The loop then runs those in this same frame.
    const Action callback = std::move(callbackQueue.front());
    callbackQueue.pop();
    callback();
  }
  if (m_AdCtr) m_AdCtr->Update();
}

void AdManager::CoolDown() {
  if (isInterstitialWaitTimeOK) return;
  interstitialAdWaitTime -= Time::Delta();
  // Zero is still waiting: from 5 seconds in frames of 0.5, the tenth frame reaches 0 and the
  // eleventh ends the cool-down.
  if (interstitialAdWaitTime >= 0) return;
  isInterstitialWaitTimeOK = true;
  // Refilled now for the next round, but it stands still until a paced show clears the flag.
  ResetInterstitialAdWaitTime();
}

void AdManager::LogIfNotInit() const {
  // Only a note in the log: the request that called this goes on.
  if (!IsInit) Debug::Info("WSDK 还未初始化!");
}

bool AdManager::IsBannerReady() { return m_AdCtr && m_AdCtr->IsBannerReady(A_Auto); }

void AdManager::ShowBannerAd() {
  Debug::Info("====显示 底部横条广告====");
  isBannerShow = true;
  if (m_AdCtr) m_AdCtr->ShowBannerAd(A_Auto);
}

void AdManager::HideBannerAd() {
  Debug::Info("====隐藏 底部横条广告====");
  isBannerShow = false;
  if (m_AdCtr) m_AdCtr->HideBannerAd();
}

bool AdManager::IsCubeReady() { return m_AdCtr && m_AdCtr->IsCubeReady(A_Auto); }

void AdManager::ShowClueAd() {
  Debug::Info("====显示 中间方形广告====");
  if (m_AdCtr) m_AdCtr->ShowClueAd(A_Auto);
}

void AdManager::HideClueAd() {
  Debug::Info("====隐藏 中间方形广告====");
  if (m_AdCtr) m_AdCtr->HideClueAd();
}

bool AdManager::IsExpressFeedReady(ADTYPE type) {
  return m_AdCtr && m_AdCtr->IsExpressFeedReady(type);
}

void AdManager::ShowExpressFeedAd(ADTYPE type) {
  if (m_AdCtr) m_AdCtr->ShowExpressFeedAd(type);
}

void AdManager::HideExpressFeedAd() {
  if (m_AdCtr) m_AdCtr->HideExpressFeedAd();
}

bool AdManager::IsInterAdOk(ADTYPE type) { return m_AdCtr && m_AdCtr->IsInterAdReady(type); }

bool AdManager::IsInterAd_WaitTimeOk() {
  if (isInterstitialWaitTimeOK) return IsInterAdOk(A_Auto);
  Debug::Info("====插页剩余等待时间==== {}", interstitialAdWaitTime);
  return false;
}

void AdManager::ShowInterstitialAd_WaitTime(Action onClose) {
  // Refused, not postponed: this onClose is dropped, and the one from the last accepted request
  // stays stored.
  if (!isInterstitialWaitTimeOK)
    return Debug::Info("====插页剩余等待时间===={}", interstitialAdWaitTime);
  // Cleared by the request, not by the close, so the cool-down runs on while the advert is on
  // screen. A request also starts it when no advert was ready, so ask IsInterAd_WaitTimeOk first.
  isInterstitialWaitTimeOK = false;
  ShowInterstitialAd(std::move(onClose), A_Auto);
}

void AdManager::ShowInterstitialAd(Action onClose, ADTYPE type) {
  LogIfNotInit();
  // Stored before the show, so that a close finds it however soon it comes. An empty one also
  // replaces the old, which keeps an earlier caller's callback from running for this advert.
  OnAdInterstitialClose = std::move(onClose);
  if (m_AdCtr) m_AdCtr->ShowInterstitialAd(type);
}

bool AdManager::IsFullScreenVideoAdReady() {
  return m_AdCtr && m_AdCtr->IsFullScreenVideoAdReady();
}

void AdManager::ShowFullScreenVideoAd() {
  if (m_AdCtr) m_AdCtr->ShowFullScreenVideoAd();
}

bool AdManager::IsRewardAdOk(ADTYPE type) { return m_AdCtr && m_AdCtr->IsRewardAdReady(type); }

void AdManager::ShowRewardAd(RewardCallback callback, ADTYPE type) {
  // Has to be in place before the show, since the result carries no callback of its own.
  OnAdRewarded = std::move(callback);
  LogIfNotInit();
  if (m_AdCtr) m_AdCtr->ShowRewardAd(type);
}

void AdManager::ShowRewardAdConfig(RewardCallback callback) {
  OnAdRewarded = std::move(callback);
  if (m_AdCtr) m_AdCtr->ShowRewardAdConfig();
}

void AdManager::ShowRewardAd2() {
  if (m_AdCtr) m_AdCtr->ShowRewardAd(A_Auto);
}

void AdManager::ExitGame() {
  if (m_AdCtr) m_AdCtr->OnExitGame();
}

}  // namespace W_SDK
