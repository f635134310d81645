/*
 * Forwards advert requests to the SDK's AdManager, asking first whether a rewarded video is ready
 * or an interstitial's wait is over. The outcome of a rewarded video comes back through a
 * callback.
 */
#include "game/ads/AdMgr.h"

#include "engine/base/Debug.h"
#include "sdk/ads/AdManager.h"
#include "ui/localization/Localization.h"
#include "ui/root/UIMgr.h"

using W_SDK::AdManager;
using W_SDK::ADTYPE;

void AdMgr::PlayRewardAd(const Object* owner, std::function<void()> AdCall) {
  AdManager* front = AdManager::Instance();
  if (!front->IsRewardAdOk(ADTYPE::A_Auto)) {
    Debug::Info("广告未准备好");
    UIMgr::ShowMessageCenter(Localization::Get("s_AdFilad"), 1.5f);
    return;
  }
  // The callback can run after this method has returned, so it holds its own copy of `AdCall` and
  // a Ref that is tested before use. A null `owner` therefore earns nothing either.
  const auto onResult = [owner = Ref<const Object>(owner), AdCall](bool isEarned) {
    if (isEarned && owner && AdCall) AdCall();
  };
  front->ShowRewardAd(onResult, ADTYPE::A_Auto);
}

void AdMgr::ShowIner() {
  AdManager* front = AdManager::Instance();
  if (front->IsInterAd_WaitTimeOk()) front->ShowInterstitialAd_WaitTime();
}

void AdMgr::ShowBanner() { AdManager::Instance()->ShowBannerAd(); }
void AdMgr::HideBanner() { AdManager::Instance()->HideBannerAd(); }
