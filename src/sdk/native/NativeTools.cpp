#include "sdk/native/NativeTools.h"

#include <optional>

#include "core/extensions/Conversions.h"
#include "core/log/Log.h"
#include "core/user/UserData.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "sdk/WSDK.h"
#include "sdk/native/AndroidJavaClassMgr.h"

namespace W_SDK::Tools {
namespace {

struct NativeAnswers {
  std::string IOSADFA;
  std::optional<std::string> permisions;
};

AndroidJavaClassMgr& Bridge() { return *AndroidJavaClassMgr::Instance(); }

}  // namespace

void ShowNativeAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                     const std::string& sTwoBtn, std::function<void()> btnOneCall,
                     std::function<void()> btnTwoCall) {
  WSDK::Instance()->OnAlertCallBack = [btnOneCall, btnTwoCall](const std::string& id) {
    if (id == "1" && btnOneCall) btnOneCall();
    if (id == "2" && btnTwoCall) btnTwoCall();
  };
  Bridge().ShowAlert(sTitle, sMsg, sOneBtn, sTwoBtn);
}

void CopyToClipboard(const std::string& input) { Bridge().CopyTextToClipboard(input); }

bool IsNotificationOpen() { return Bridge().IsMessageNotificationServiceOpen(); }

void OpenNotificationSetting() { Bridge().OpenNotification(); }

void RequestPermissions(const std::string& permissions) {
  if (!permissions.empty()) Bridge().RequestPermissions(permissions);
}

std::string GetPermisions() {
  std::optional<std::string>& permisions = RunState<NativeAnswers>().permisions;
  if (!permisions) {
    permisions = Bridge().GetPermisions();
    Log::i("GetPermisions", *permisions);
  }
  return *permisions;
}

std::string GetIdfa() { return Bridge().GetUUID(); }

std::string& IOSADFA() { return RunState<NativeAnswers>().IOSADFA; }

int GetDiskFreeSpace() { return CommonExtensions::ToInt(Bridge().GetFreeSpace()); }

bool isAppInstalled(const std::string& packageName) {
  const bool isInstalled = Bridge().isAppInstalled(packageName);
  Debug::Info("{}{}", isInstalled ? "安装了" : "未安装", packageName);
  return isInstalled;
}

int GameTotalTime() { return Wendrel::Core::UserData::GetData().gameTotalTime; }

std::string GetPlatformName() {
  switch (Application::Platform()) {
    case RuntimePlatform::OSXPlayer:
      return "OSX";
    case RuntimePlatform::WindowsPlayer:
      return "Windows";
    case RuntimePlatform::IPhonePlayer:
      return "IOS";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::WebGLPlayer:
      return "WebGL";
    default:
      return "";
  }
}

void InitSelfCrash() { Bridge().InitSelfCrash(); }

void TestCrash() { Bridge().TestCrash(); }

void ExitGame() { Bridge().ExitGame(); }

void ReStart() { Bridge().ReStart(); }

}  // namespace W_SDK::Tools
