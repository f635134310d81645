#pragma once

#include "sdk/analytics/AnalyticsPackages.h"

// The two analytics packages. They write their events to the log and send nothing.
namespace device {

class LoggedUsage : public W_SDK::UsagePackage {
 public:
  void CheckDependencies(std::function<void(const std::string& status)> done) override;
  void SetCollectionEnabled(bool enabled) override { isCollecting_ = enabled; }
  void LogEvent(const std::string& name, const W_SDK::AnalyticsParameters& parameters) override;
  const App* DefaultApp() override { return &app_; }

 private:
  App app_{"Sideways"};
  bool isCollecting_ = false;
};

class LoggedEvents : public W_SDK::EventPackage {
 public:
  void Start(const std::string& appId, const std::string& channel,
             const std::string& custom) override;
  void OnEvent(const std::string& actionId, const W_SDK::AnalyticsParameters& parameters) override;

 private:
  std::string source_;  // The app id and the channel.
};

}  // namespace device
