#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace W_SDK {

// One query to one NTP server, on a thread of its own. Destroying it gives up the query at once.
class RequestNtp {
 public:
  explicit RequestNtp(int port) : port_(port) {}

  // On the main thread, a time is reported to ServerTimeUtil, and then `callBack` runs in any case.
  void AsyncStart(std::string url, std::function<void()> callBack);

  // The low 32 bits, with their bytes in reverse order.
  static uint32_t swapEndian(uint64_t x) { return __builtin_bswap32(x); }

 private:
  // Blocks. True when a time was read.
  bool GetTime(const std::string& url, std::stop_token stop) const;

  int port_;
  std::jthread thread_;
};

}  // namespace W_SDK
