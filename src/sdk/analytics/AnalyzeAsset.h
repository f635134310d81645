#pragma once

#include <string>
#include <tuple>

#include "core/json/JsonFields.h"

namespace W_SDK {

// The analytics ids of one channel.
struct AnalyzeAsset {
  std::string TalkingDataAppId;
  std::string TalkingDataChannel;  // In place of the channel's own label.
  std::string UmengAppKey;
  std::string UmengChannel;
  JSON_FIELDS(TalkingDataAppId, TalkingDataChannel, UmengAppKey, UmengChannel);

  // The resource "WSDK/PLATFORM/CHANNEL/AnalyzeAsset", or else "AnalyzeAsset"; or null.
  static const AnalyzeAsset* GetConfig();
};

}  // namespace W_SDK
