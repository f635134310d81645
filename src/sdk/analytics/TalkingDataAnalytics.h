#pragma once

#include "sdk/analytics/AnalyticsPackages.h"

namespace W_SDK {

// Passes events on to the event package, which has no place for a bare value.
class TalkingDataAnalytics : public IAnalytics {
 public:
  explicit TalkingDataAnalytics(EventPackage& package) : package_(package) {}

  void Init() override {}
  void OnEvent(const std::string& actionId) override { OnEvent(actionId, AnalyticsParameters()); }
  void OnEvent(const std::string&, const std::string&) override {}
  void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) override;

 private:
  EventPackage& package_;
};

}  // namespace W_SDK
