#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/http/HttpClient.h"

// One fetch of a trusted time. Make it with std::make_shared: its requests keep it alive.
class CosTime : public std::enable_shared_from_this<CosTime> {
 public:
  using Callback = std::function<void(int unixSeconds)>;

  // Calls back once, with 0 or less when no source gave a time.
  void GetTime(std::string region, Callback callback);

  static void TimeReq(const std::string& url, Wendrel::Core::HttpClient::Callback callBack);
  // The seconds in a reply of the public service, and of our own; 0 when there are none.
  static int Google_Parse(const std::string& text);
  static int Wendrel_Parse(const std::string& text);

 private:
  void Ask(const std::string& url);
  void HttpCallBack(const Wendrel::Core::HttpRet& reply);
  void Deliver(int time);

  int reqCount = 0;  // Requests that are still out.
  Callback callBackTime;
  std::string m_region;
  float startTime = 0;  // Real seconds since start-up.
  int reTryCount = 2;
};
