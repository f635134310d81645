#pragma once

#include <functional>
#include <string>
#include <thread>

namespace W_SDK {

// One query to one NTP server, on a thread of its own. Destroying it gives up the query at once.
class RequestNtp {
 public:
  explicit RequestNtp(int port) : port_(port) {}

  // On the main thread, a time is reported to ServerTimeUtil, and then `callBack` runs in any case.
  // Its argument is true when the server sent a Kiss-o'-Death and must not be asked again.
  void AsyncStart(std::string url, std::function<void(bool isRefused)> callBack);

 private:
  // Blocks. True for a Kiss-o'-Death.
  bool GetTime(const std::string& url, std::stop_token stop) const;

  int port_;
  std::jthread thread_;
};

}  // namespace W_SDK
