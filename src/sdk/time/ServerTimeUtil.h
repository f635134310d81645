#pragma once

#include <cstdint>
#include <string>

namespace W_SDK {

// Collects what the time sources report, until two of them agree.
class ServerTimeUtil {
 public:
  // `timeUrl` names the source, and `l_time` replaces its earlier report. Main thread only.
  static void AddTime(const std::string& timeUrl, int64_t l_time);
};

}  // namespace W_SDK
