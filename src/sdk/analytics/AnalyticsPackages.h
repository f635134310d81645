#pragma once

#include <functional>
#include <string>

#include "sdk/analytics/IAnalytics.h"

// What the game needs of the two analytics packages. The device provides them (see Services.h).
namespace W_SDK {

// The package behind FirebaseMgr.
class UsagePackage {
 public:
  static constexpr char kAvailable[] = "available";
  static constexpr char kEventLogin[] = "login";
  static constexpr char kEventLevelUp[] = "level_up";

  struct App {
    std::string name;
  };

  virtual ~UsagePackage() = default;

  // `done` runs later, on the main thread, with kAvailable or the reason why the package is not.
  virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual const App* DefaultApp() = 0;
};

// The package behind TalkingDataAnalytics.
class EventPackage {
 public:
  virtual ~EventPackage() = default;

  virtual void Start(const std::string& appId, const std::string& channel,
                     const std::string& custom) = 0;
  virtual void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) = 0;
};

}  // namespace W_SDK
