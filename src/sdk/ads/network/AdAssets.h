#pragma once

#include <string>

#include "core/json/JsonFields.h"

// The networks' settings records, under "WSDK/PLATFORM/CHANNEL/" (see AdBase::GetConfig).
namespace W_SDK {

// A CodeID is the id of an ad unit. With an empty InterteristalCodeID there are no interstitials.
struct AdmobAsset {
  std::string AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID;
  JSON_FIELDS(AdMobAppId, BannerCodeID, CubeCodeID, InterteristalCodeID, RewardVideoCodeID);
};

// For editions with an ad-mediation service. Its key belongs in the record, never in the code.
struct MaxSdkAsset {
  std::string sdkKey;
  std::string adMobAndroidAppId;
  std::string BannerCodeID_Android, InterteristalCodeID_Android, RewardVideoCodeID_Android;
  std::string adMobIosAppId;
  std::string BannerCodeID_IOS, InterteristalCodeID_IOS, RewardVideoCodeID_IOS;
  JSON_FIELDS(sdkKey, adMobAndroidAppId, BannerCodeID_Android, InterteristalCodeID_Android,
              RewardVideoCodeID_Android, adMobIosAppId, BannerCodeID_IOS, InterteristalCodeID_IOS,
              RewardVideoCodeID_IOS);
};

// For build tooling: the key store that signs the app bundle. It is never shipped as a resource.
struct GoogleAPPBundle {
  std::string ksPath, ksPass, alias, aliasPass;
};

}  // namespace W_SDK
