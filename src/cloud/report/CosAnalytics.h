#pragma once

#include <string>

#include "sdk/analytics/AnalyticsGA.h"

namespace CosAnalytics {

// Reports a failure, unless there is nothing to say about it. Main thread only.
inline void CosExc(const std::string& key, const std::string& value) {
  if (value.empty()) return;
  W_SDK::AnalyticsGA::OnEvent("cos_exc", W_SDK::AnalyticsParameters{{key, value}});
}

}  // namespace CosAnalytics
