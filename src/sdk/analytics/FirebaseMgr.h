#pragma once

#include <string>

#include "core/singleton/Singleton.h"
#include "sdk/analytics/AnalyticsPackages.h"

namespace W_SDK {

// Records one login in each run. On a device without the package it does nothing.
class FirebaseMgr : public Wendrel::Core::Singleton<FirebaseMgr> {
 public:
  void Init();
  void InitializeFirebase();
  void LogEvent(const std::string& ID);
  void LogEvent_Level(const std::string& lv);

 protected:
  bool firebaseInitialized = false;
  const UsagePackage::App* app = nullptr;

 private:
  void OnDependenciesChecked(const std::string& status);
};

}  // namespace W_SDK
