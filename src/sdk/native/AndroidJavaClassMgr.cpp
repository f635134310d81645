#include "sdk/native/AndroidJavaClassMgr.h"

#include "core/log/BuildSetting.h"
#include "engine/base/RunState.h"
#include "sdk/identity/Platform.h"

namespace W_SDK {

AndroidJavaClassMgr::AndroidJavaClassMgr() {
  if (!Platform::IsRuntimeAndroid()) return;
  enginePlayer = JavaBridge::Current().FindClass(JavaBridge::kPlayerClass);
  currentActivity = enginePlayer->Get<JavaRef>("currentActivity");
}

AndroidJavaClassMgr* AndroidJavaClassMgr::Instance() {
  auto& m_Instance = RunState<std::unique_ptr<AndroidJavaClassMgr>>();
  if (!m_Instance) m_Instance = std::make_unique<AndroidJavaClassMgr>();
  return m_Instance.get();
}

template <class Result, class... Args>
Result AndroidJavaClassMgr::CallUtils(const std::string& method, const Args&... args) {
  if (!Platform::IsRuntimeAndroid()) return Result();
  if (!appUtils) appUtils = JavaBridge::Current().NewObject(kAppUtilsClass);
  return appUtils->Call<Result>(method, args...);
}

JavaRef AndroidJavaClassMgr::GetCurApplication() {
  if (!Platform::IsRuntimeAndroid()) return nullptr;
  return JavaBridge::Current().FindClass(kAppUtilsClass)->Call<JavaRef>("getCurApplication");
}

std::string AndroidJavaClassMgr::GetPackageName() {
  return Platform::IsRuntimeAndroid() ? currentActivity->Call<std::string>("getPackageName") : "";
}

std::string AndroidJavaClassMgr::GetPackageName2() {
  return CallUtils<std::string>("packageName", currentActivity);
}

std::string AndroidJavaClassMgr::GetAppVer() {
  return CallUtils<std::string>("appVer", currentActivity);
}

std::string AndroidJavaClassMgr::GetAppVersionCode() {
  if (!Platform::IsRuntimeAndroid()) return "";
  return std::to_string(CallUtils<int>("versionCode", currentActivity));
}

bool AndroidJavaClassMgr::IsDev() const { return Wendrel::Core::BuildSetting::IsDB(); }

void AndroidJavaClassMgr::ShowLoading(const std::string& title, const std::string& msg) {
  CallUtils("showProgressDialog", title, msg);
}

void AndroidJavaClassMgr::HideLoading() { CallUtils("hideProgressDialog"); }

void AndroidJavaClassMgr::ShowAlert(const std::string& sTitle, const std::string& sMsg,
                                    const std::string& sOneBtn, const std::string& sTwoBtn) {
  CallUtils("ShowAlert", currentActivity, sTitle, sMsg, sOneBtn, sTwoBtn);
}

void AndroidJavaClassMgr::ShowPrivacy(const std::string& sTitle, const std::string& sContent,
                                      const std::string& sProtocol, const std::string& sBtnText) {
  CallUtils("ShowPrivacyDialog", sTitle, sContent, sProtocol, sBtnText);
}

void AndroidJavaClassMgr::ShowPrivacyWeb(const std::string& sUrl) { CallUtils("ShowWeb", sUrl); }

void AndroidJavaClassMgr::CopyTextToClipboard(const std::string& str) {
  CallUtils("CopyTextToClipboard", currentActivity, str);
}

bool AndroidJavaClassMgr::IsMessageNotificationServiceOpen() {
  return !Platform::IsRuntimeAndroid() || CallUtils<bool>("IsNotificationOpen", currentActivity);
}

void AndroidJavaClassMgr::OpenNotification() {
  CallUtils("OpenNotificationSetting", currentActivity);
}

void AndroidJavaClassMgr::RequestPermissions(const std::string& permissions) {
  CallUtils("requestPermissions", permissions);
}

std::string AndroidJavaClassMgr::GetPermisions() { return CallUtils<std::string>("getPermisions"); }

std::string AndroidJavaClassMgr::GetUUID() { return CallUtils<std::string>("GetUUID"); }

std::string AndroidJavaClassMgr::GetIMEI() { return CallUtils<std::string>("getIMEI"); }

std::string AndroidJavaClassMgr::GetAndroidID() {
  try {
    return CallUtils<std::string>("getAndroidID");
  } catch (const std::exception&) {
    return "";
  }
}

std::string AndroidJavaClassMgr::GetInternalPath() {
  if (_internalPath.empty()) {
    _internalPath = CallUtils<std::string>("GetInternalPath", currentActivity);
  }
  return _internalPath;
}

std::string AndroidJavaClassMgr::GetFreeSpace() {
  return Platform::IsRuntimeAndroid() ? CallUtils<std::string>("getInternalFreeSpace") : "100";
}

bool AndroidJavaClassMgr::isAppInstalled(const std::string& packageName) {
  return !packageName.empty() && CallUtils<bool>("isAppInstalled", packageName);
}

void AndroidJavaClassMgr::InitSelfCrash() { CallUtils("InitSelfCrash"); }

void AndroidJavaClassMgr::TestCrash() { CallUtils("TestCrash"); }

void AndroidJavaClassMgr::ExitGame() { CallUtils("exitGame"); }

void AndroidJavaClassMgr::ReStart() { CallUtils("reStart"); }

}  // namespace W_SDK
