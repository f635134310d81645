#pragma once

#include <string>
#include <tuple>

#include "core/json/JsonFields.h"

namespace W_SDK {

// The resource "WSDK/WSDKSetting". The game reads only the channel name; the rest is for builds.
struct WSDKSetting {
  std::string channelName;  // Empty means "GooglePlay".
  std::string defineSymbols;
  std::string iosChannelName = "IOS";
  std::string iosDefineSymbols;
  JSON_FIELDS(channelName, defineSymbols, iosChannelName, iosDefineSymbols);

  // Read on first use or on `reLoad`. A missing or faulty resource gives a warning and defaults.
  static WSDKSetting& Create(bool reLoad = false);
  static std::string GetChannelName(bool reLoad = false) { return Create(reLoad).ChannelName(); }
  const std::string& ChannelName() const { return channelName; }

  // For build tooling: each also writes the record to the project in the working directory.
  static void Save(const std::string& channelName);
  static void SaveDefineSymbols(const std::string& defineSymbols);
};

}  // namespace W_SDK
