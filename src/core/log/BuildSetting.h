#pragma once

#include <string>

#include "core/json/JsonFields.h"

namespace Wendrel::Core {

// The resource "BuildSet", read once. Without it this is a release build.
struct BuildSetting {
  int db = 0;  // 500 marks a developer build.
  bool isAppBundle = false;
  std::string customArgs;
  std::string privacyUrl;
  std::string termsUrl;
  JSON_FIELDS(db, isAppBundle, customArgs, privacyUrl, termsUrl);

  static BuildSetting& Setting();

  static bool IsDB();
  static bool IsAppBundle();
  static std::string CustomArgs();
  static std::string PrivacyUrl();
  static std::string TermsUrl();

  // For build tooling: each also writes the record to the project in the working directory.
  static void SetIsDB(bool value);
  static void SetIsAppBundle(bool value);
  static void SetCustomArgs(const std::string& value);
  static void SetPrivacyUrl(const std::string& value);
  static void SetTermsUrl(const std::string& value);
  static void Save();
};

}  // namespace Wendrel::Core

namespace W_SDK::Tools {

// Whether this is a developer build. The first answer holds for the run.
bool IsDev();

}  // namespace W_SDK::Tools
