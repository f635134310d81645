#pragma once

#include <string>

#include "sdk/bridge/JavaBridge.h"

namespace W_SDK {

// One operation for each method of the Java utility class. Off Android none of them calls anything,
// and the result is empty or false unless it says otherwise. Main thread only.
class AndroidJavaClassMgr {
 public:
  static constexpr char kAppUtilsClass[] = "com.wendrel.sdk.AppUtils";

  AndroidJavaClassMgr();
  static AndroidJavaClassMgr* Instance();

  JavaRef GetCurrentActivity() const { return currentActivity; }
  JavaRef GetCurApplication();
  std::string GetPackageName();
  std::string GetPackageName2();
  std::string GetAppVer();
  std::string GetAppVersionCode();
  bool IsDev() const;

  void ShowLoading(const std::string& title, const std::string& msg);
  void HideLoading();
  // The answer is the message "AlertCallBack" to "W_SDK", with "1" or "2".
  void ShowAlert(const std::string& sTitle, const std::string& sMsg, const std::string& sOneBtn,
                 const std::string& sTwoBtn);
  // Consent is the message "PrivacyCall" to "W_SDK".
  void ShowPrivacy(const std::string& sTitle, const std::string& sContent,
                   const std::string& sProtocol, const std::string& sBtnText);
  void ShowPrivacyWeb(const std::string& sUrl);
  void CopyTextToClipboard(const std::string& str);

  bool IsMessageNotificationServiceOpen();  // True off Android.
  void OpenNotification();
  void RequestPermissions(const std::string& permissions);
  std::string GetPermisions();

  std::string GetUUID();
  std::string GetIMEI();
  std::string GetAndroidID();  // Empty when the call fails.
  std::string GetInternalPath();
  std::string GetFreeSpace();  // "100" off Android.
  bool isAppInstalled(const std::string& packageName);

  void InitSelfCrash();
  void TestCrash();
  void ExitGame();
  void ReStart();

 private:
  template <class Result = void, class... Args>
  Result CallUtils(const std::string& method, const Args&... args);

  JavaRef enginePlayer;
  JavaRef currentActivity;
  JavaRef appUtils;
  std::string _internalPath;
};

}  // namespace W_SDK
