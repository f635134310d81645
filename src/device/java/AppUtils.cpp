#include "device/java/AppUtils.h"

#include <filesystem>
#include <limits>

#include "config/Config.h"
#include "device/dialogs/Dialogs.h"
#include "device/java/JavaStandIn.h"
#include "engine/base/Debug.h"
#include "engine/host/Application.h"
#include "sdk/native/AndroidJavaClassMgr.h"
#include "ui/localization/Localization.h"

namespace device {
namespace {

using Activity = const JavaRef&;
using String = const std::string&;

std::string FreeMegabytes() {
  std::error_code error;
  const uintmax_t bytes =
      std::filesystem::space(Application::PersistentDataPath(), error).available;
  if (error) return "0";
  return std::to_string(std::min<uintmax_t>(bytes >> 20, std::numeric_limits<int>::max()));
}

void AddAppFacts(JavaStandIn& utils) {
  utils.AddMethod("packageName", [](Activity) { return std::string(Config::package_name); });
  utils.AddMethod("appVer", [](Activity) { return std::string(SIDEWAYS_VERSION); });
  utils.AddMethod("versionCode", [](Activity) { return SIDEWAYS_VERSION_CODE; });
  utils.AddMethod("isAppInstalled", [](String package) { return package == Config::package_name; });
  utils.AddMethod("GetInternalPath",
                  [](Activity) { return Application::PersistentDataPath() + "/internal"; });
  utils.AddMethod("getInternalFreeSpace", FreeMegabytes);
}

// It answers like a phone whose owner allows no tracking and no notifications.
void AddPermissions(JavaStandIn& utils) {
  utils.AddMethod("GetUUID", [] { return std::string("00000000-0000-0000-0000-000000000000"); });
  for (const char* method : {"getIMEI", "getAndroidID", "getPermisions"}) {
    utils.AddMethod(method, [] { return std::string(); });
  }
  utils.AddMethod("requestPermissions", [](String permissions) {
    Debug::Info("[device] permissions asked for and not granted: {}", permissions);
  });
  utils.AddMethod("IsNotificationOpen", [](Activity) { return false; });
  utils.AddMethod("OpenNotificationSetting", [](Activity) {
    ShowNotice(Localization::Get("device_notifications"),
               Localization::Get("device_no_notifications"));
  });
}

void AddDialogs(JavaStandIn& utils) {
  utils.AddMethod("showProgressDialog", ShowProgress);
  utils.AddMethod("hideProgressDialog", HideProgress);
  utils.AddMethod("ShowPrivacyDialog", ShowPrivacy);
  utils.AddMethod("ShowAlert", [](Activity, String title, String message, String one, String two) {
    ShowAlert(title, message, one, two);
  });
  utils.AddMethod("ShowWeb", [](String url) { Host::Current().OpenUrl(url); });
  utils.AddMethod("CopyTextToClipboard",
                  [](Activity, String text) { Host::Current().SetClipboard(text); });
}

void AddLifeCycle(JavaStandIn& utils) {
  utils.AddMethod("InitSelfCrash", [] { Debug::Info("[device] crashes are left to the system"); });
  utils.AddMethod("TestCrash", [] { Debug::Error("[device] test crash"); });
  utils.AddMethod("exitGame", [] { Application::Quit(); });
  // The stand-in has no launcher, so the player is asked to start the game again.
  utils.AddMethod("reStart", [] {
    ShowNotice("", Localization::Get("device_restart"), [] { Application::Quit(); });
  });
}

}  // namespace

JavaRef MakeAppUtils(const JavaRef& application) {
  auto utils = std::make_shared<JavaStandIn>(W_SDK::AndroidJavaClassMgr::kAppUtilsClass);
  utils->AddMethod("getCurApplication", [application] { return application; });
  AddAppFacts(*utils);
  AddPermissions(*utils);
  AddDialogs(*utils);
  AddLifeCycle(*utils);
  return utils;
}

}  // namespace device
