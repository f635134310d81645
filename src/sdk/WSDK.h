#pragma once

#include <functional>
#include <string>

#include "core/zip/ZipHelper.h"
#include "engine/scene/Component.h"

namespace W_SDK {

// The front of the platform services: starts them, and receives the native side's messages. It
// lives for the whole run on the root "W_SDK". Main thread only.
class WSDK : public Component {
 public:
  static constexpr char kObjectName[] = "W_SDK";

  // Made on first use. Null, with a warning, while the game is quitting.
  static WSDK* Instance();
  static std::string ChannelName();
  static bool& IsShowSplashAd();

  // Starts the services. Later calls do nothing.
  void Init();
  // Starts the server clock unless it runs already.
  static void GetServerTime();
  // With StartNetWorkCheck and no network: an alert, once in a run, whose button quits.
  static void CheckAndShowNetworkError();

  void ShowWeb(const std::string& url) { ShowWebView(url); }
  static void ShowWebView(const std::string& url);
  void UnZip(const std::string& zipPath, const std::string& destination,
             ZipHelper::UnZipCallback callback);
  // Whether compressed textures of this kind may be used. Every supported phone has them.
  static bool CheckSupportASTC() { return true; }
  // The name of the typeface from the "font" bundle, if that was ever loaded.
  const std::string& font() const { return font_; }

  bool IsSdkInit = false;
  bool StartNetWorkCheck = false;
  // Gets "1" or "2", the button that was pressed in a native alert.
  std::function<void(const std::string& id)> OnAlertCallBack;

 private:
  // The native side's numbers: 1 for Chinese, 6 for Japanese, 2 for any other language.
  static int GetNowLanguage();

  void Start() override;
  void Update() override;
  void LogAdShows();
  void ExitGame();
  Routine CheckNetWork();
  Routine IWiatFont();
  Routine IOnlineGA();  // Counts the play time.

  // The native side's messages.
  void AlertCallBack(const std::string& id);
  void PrivacyCall(const std::string& ignored);
  void IdafCallBack(const std::string& advertisingId);
  void UnZipCallBack(const std::string& result);

  int interval = 5;  // Seconds of play time counted at once.
  bool alertIsShow = false;
  std::string font_;
  std::function<void()> OnPrivacyCall;
  ZipHelper::UnZipCallback OnUnZipCallBack;

  SCENE_METHODS(AlertCallBack, PrivacyCall, IdafCallBack, UnZipCallBack);
};

}  // namespace W_SDK
