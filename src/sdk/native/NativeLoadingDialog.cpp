#include "sdk/native/NativeLoadingDialog.h"

#include "engine/base/Debug.h"
#include "engine/host/Application.h"
#include "sdk/native/AndroidJavaClassMgr.h"
#include "sdk/native/DeviceInfo_IOS.h"

namespace W_SDK::NativeLoadingDialog {

void ShowLoading(const std::string& title, const std::string& msg) {
  Debug::Info("===========ShowLoading===============");
  if (Application::Platform() == RuntimePlatform::Android) {
    AndroidJavaClassMgr::Instance()->ShowLoading(title, msg);
  } else if (Application::Platform() == RuntimePlatform::IPhonePlayer) {
    DeviceInfo_IOS::showLoading(title, msg);
  }
}

void HideLoading() {
  Debug::Info("===========HideLoading===============");
  if (Application::Platform() == RuntimePlatform::Android) {
    AndroidJavaClassMgr::Instance()->HideLoading();
  } else if (Application::Platform() == RuntimePlatform::IPhonePlayer) {
    DeviceInfo_IOS::hideLoading();
  }
}

}  // namespace W_SDK::NativeLoadingDialog
