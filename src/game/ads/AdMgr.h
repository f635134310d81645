#pragma once

#include <functional>

#include "core/singleton/Singleton.h"

// All that screens and levels know of adverts.
class AdMgr : public Wendrel::Core::Singleton<AdMgr> {
 public:
  // Plays a rewarded video and runs `AdCall` once it has been watched to the end. A video that
  // fails or is closed early grants nothing, and neither does one whose `owner` is gone by then.
  // With no video ready, a toast tells the player so.
  void PlayRewardAd(const Object* owner, std::function<void()> AdCall);
  // Shows an interstitial, if one is loaded and the cool-down has run out.
  void ShowIner();
  void ShowBanner();
  void HideBanner();
};
