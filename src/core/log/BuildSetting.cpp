/*
 * Keeps the build settings in one record, filled from a JSON resource and then changed in place.
 * Getters read a field of that record; setters write a field and then save the whole record back
 * to the project. IsDev holds on to its first answer, so a later SetIsDB shows in IsDB but not
 * there.
 */
#include "core/log/BuildSetting.h"

#include "core/files/FileUtil.h"
#include "core/json/JsonUtil.h"
#include "engine/base/RunState.h"
#include "engine/resources/Resources.h"

namespace Wendrel::Core {
namespace {

constexpr int kDeveloperBuild = 500;

struct Cache {
  // A missing resource or unreadable text leaves the defaults, and db = 0 is no developer build.
  // Empty text is tested first because FromJson would log a warning for it.
  Cache() {
    const std::string text = Resources::LoadText("BuildSet").value_or("");
    if (!text.empty()) setting = JsonUtil::FromJson<BuildSetting>(text).value_or(BuildSetting());
  }
  BuildSetting setting;
};

template <class T>
void Change(T BuildSetting::*field, const T& value) {
  // The record has to change before Save, which serialises whatever Setting() holds.
  BuildSetting::Setting().*field = value;
  BuildSetting::Save();
}

}  // namespace

BuildSetting& BuildSetting::Setting() { return RunState<Cache>().setting; }

// Only the exact value counts; any other number in db means a release build.
bool BuildSetting::IsDB() { return Setting().db == kDeveloperBuild; }
bool BuildSetting::IsAppBundle() { return Setting().isAppBundle; }
std::string BuildSetting::CustomArgs() { return Setting().customArgs; }
std::string BuildSetting::PrivacyUrl() { return Setting().privacyUrl; }
std::string BuildSetting::TermsUrl() { return Setting().termsUrl; }

void BuildSetting::SetIsDB(bool value) { Change(&BuildSetting::db, value ? kDeveloperBuild : 0); }
void BuildSetting::SetIsAppBundle(bool value) { Change(&BuildSetting::isAppBundle, value); }
void BuildSetting::SetCustomArgs(const std::string& value) {
  Change(&BuildSetting::customArgs, value);
}
void BuildSetting::SetPrivacyUrl(const std::string& value) {
  Change(&BuildSetting::privacyUrl, value);
}
void BuildSetting::SetTermsUrl(const std::string& value) { Change(&BuildSetting::termsUrl, value); }

void BuildSetting::Save() {
  FileUtil::WriteFileInProject("/Assets/Project/Resources/BuildSet.txt",
                               JsonUtil::ToJson(Setting()));
}

}  // namespace Wendrel::Core

bool W_SDK::Tools::IsDev() {
  struct Answer {
    const bool isDev = Wendrel::Core::BuildSetting::IsDB();
  };
  return RunState<Answer>().isDev;
}
