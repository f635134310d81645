#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/json/JsonFields.h"

namespace W_SDK {

// The resource "WSDK/TimeSources": where to ask for the time. A blank host is skipped.
struct TimeSources {
  // Each with its scheme, as in "https://time.example.com".
  struct HttpHosts {
    std::string taobao, qqVideo, suning, wendrelChina, wendrelWorld, akamai, google;
    JSON_FIELDS(taobao, qqVideo, suning, wendrelChina, wendrelWorld, akamai, google);
  };

  HttpHosts http;
  int httpTimeoutSeconds = 15;  // For each of a request's two attempts.
  int ntpPort = 123;
  std::vector<std::string> ntpUrl_en;
  std::vector<std::string> ntpUrl_cn;  // For a system whose language is Chinese.
  JSON_FIELDS(http, httpTimeoutSeconds, ntpPort, ntpUrl_en, ntpUrl_cn);

  // Read on first use. A missing or faulty resource gives a warning and no sources.
  static const TimeSources& Get();

  // Runs `ask` as soon as the network may be used, which can be at once. Once the time is agreed it
  // is dropped instead.
  static void AskWhenOnline(std::function<void()> ask);
};

}  // namespace W_SDK
