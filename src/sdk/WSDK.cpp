/*
 * Keeps the run's one WSDK component and turns the native side's messages into calls of stored
 * callbacks. The instance and the splash flag sit in run state, not in the component, so the
 * static methods reach them without a node. A caller leaves its callback first; the message that
 * comes later finds it, or does nothing if none was set.
 */
#include "sdk/WSDK.h"

#include "core/events/EventCenter.h"
#include "core/singleton/ComponentSingletonCreator.h"
#include "core/text/TextTools.h"
#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/identity/WSDKSetting.h"
#include "sdk/native/AndroidJavaClassMgr.h"
#include "sdk/native/NativeTools.h"

namespace W_SDK {
namespace {

struct Front {
  Ref<WSDK> m_Instance;
  bool isMade = false;
  bool IsShowSplashAd = true;
};

}  // namespace

WSDK* WSDK::Instance() {
  Front& front = RunState<Front>();
  // The flag is set before the node is made, so creation is tried once in a run. If the Ref is
  // empty later, callers get null and the warning, not a second node.
  if (!std::exchange(front.isMade, true)) {
    // A service that lives below the root may have made that node already.
    front.m_Instance =
        Wendrel::Core::ComponentSingletonCreator::CreateComponentOnObject<WSDK>(kObjectName);
  }
  if (!front.m_Instance) Debug::Warning(" WSDK is NUll");
  return front.m_Instance;
}

std::string WSDK::ChannelName() { return WSDKSetting::GetChannelName(); }

// Gives a reference into the run state, so a caller changes the flag by assigning to it.
bool& WSDK::IsShowSplashAd() { return RunState<Front>().IsShowSplashAd; }

int WSDK::GetNowLanguage() {
  if (Tools::IsChinese()) return 1;
  return Application::Language() == SystemLanguage::Japanese ? 6 : 2;
}

void WSDK::ShowWebView(const std::string& url) {
  AndroidJavaClassMgr::Instance()->ShowPrivacyWeb(url);
}

void WSDK::UnZip(const std::string& zipPath, const std::string& destination,
                 ZipHelper::UnZipCallback callback) {
  // Kept as well as passed on, so that a native UnZipCallBack message reaches the same callback:
  // "1" gives true, any other text false.
  OnUnZipCallBack = callback;
  ZipHelper::AsyncUnZip(zipPath, destination, std::move(callback));
}

// The callbacks run as copies, since one may replace itself by showing the next alert.
void WSDK::AlertCallBack(const std::string& id) {
  if (const auto callback = OnAlertCallBack) callback(id);
}

void WSDK::UnZipCallBack(const std::string& result) {
  if (const auto callback = OnUnZipCallBack) callback(result == "1", "");
}

void WSDK::PrivacyCall(const std::string&) {
  Debug::Info("=====同意了隐私协议========");
  if (OnPrivacyCall) OnPrivacyCall();
  // Stored after the callback has run, so code in the callback that reads this key still gets the
  // earlier value.
  PlayerPrefs::SetInt("GamePrivacyOk", 1);
}

void WSDK::IdafCallBack(const std::string& advertisingId) {
  Debug::Info("==IOS IDFA:{}", advertisingId);
  // Set before the event goes out, so a listener may read it from Tools as well.
  Tools::IOSADFA() = advertisingId;
  EventCenter::SendEvent(EventCenterName::IDFA, advertisingId);
}

}  // namespace W_SDK
