#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonFields.h"
#include "core/json/JsonValue.h"

namespace W_SDK {

struct AdConfigItem {
  std::vector<std::string> key;  // Names of networks.
  std::vector<int> value;        // Their weights.
  JSON_FIELDS(key, value);
};

// The resource "adsdkconfig": the mix of rewarded videos, with that of interstitials inside it.
struct AdConfig {
  std::optional<AdConfigItem> cn, other;  // Both are required.
  int oneAdPlayMaxCount = 2;
  int InterstitialAdTime = 240;
  Wendrel::Core::JsonValue InterstitialAd;  // Another AdConfig, or null.
  JSON_FIELDS(cn, other, oneAdPlayMaxCount, InterstitialAdTime, InterstitialAd);
};

}  // namespace W_SDK
