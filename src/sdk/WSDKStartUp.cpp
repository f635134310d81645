// WSDK: starting the services, and what it does from then on.
#include "assets/Asset.h"
#include "core/events/EventCenter.h"
#include "core/log/Log.h"
#include "core/schedule/DelayCallAction.h"
#include "core/schedule/Loom.h"
#include "core/schedule/TimeMgr.h"
#include "core/text/TextTools.h"
#include "core/user/UserData.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "sdk/WSDK.h"
#include "sdk/ads/AdManager.h"
#include "sdk/analytics/AnalyzeInit.h"
#include "sdk/identity/Channel.h"
#include "sdk/identity/Identity.h"
#include "sdk/native/NativeTools.h"
#include "sdk/time/GetServerTime.h"

namespace W_SDK {
namespace {

constexpr float kCrashHandlerDelay = 0.5f;  // Seconds, as is the next.
constexpr float kNetworkCheckPeriod = 3;

struct AlertTexts {
  const char* title;
  const char* message;
  const char* button;
};

// By the system's language: the game's own texts may not be loaded yet.
AlertTexts NetworkErrorTexts() {
  if (Tools::IsChinese()) {
    return {"网络错误",
            "请打开网络后重启游戏，独立游戏不易，广告是我们唯一的收入来源，还请支持与理解，谢谢！",
            "退出游戏"};
  }
  if (Application::Language() == SystemLanguage::Japanese) {
    return {"ネットワークエラー",
            "ネットを開けってゲームを再開してください、ゲームの開発をサポートしてありがとうございま"
            "す。",
            "クローズ"};
  }
  return {"Network error",
          "Please enable network and try again, indie game development is not easy, please "
          "understand and support us!",
          "Exit"};
}

std::string AdTypeName(const std::any& argument) {
  // The pointer form of any_cast gives null instead of throwing, so an event with no argument, or
  // one of another type, is logged with an empty name.
  const auto* name = std::any_cast<std::string>(&argument);
  return name ? *name : "";
}

}  // namespace

void WSDK::Init() {
  if (IsSdkInit) return;
  Debug::Info("===WSDK init");
  Application::RunSettings().targetFrameRate = 60;
  Loom::Initialize();
  Application::RunSettings().neverSleep = true;
  GetServerTime();
  AnalyzeInit::Init();
  // Also runs AdManager::Init, which hangs NativeCallBack below the "W_SDK" node. That works here
  // because this component already lives on it.
  AdManager::Create();
  Wendrel::Core::TimeMgr::Instance();
  Log::i(fmt::format("===渠道: {} --渠道ID:{}", Tools::GetChannelStr(),
                     static_cast<int>(Tools::GetChannelID())));
  Log::w("===版本:" + Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode());
  LogAdShows();
  DelayCallAction::Instance()->DelayAction(kCrashHandlerDelay, Tools::InitSelfCrash);
  // True once the steps above have been run, although the crash handler still has its half second
  // to wait.
  IsSdkInit = true;
}

void WSDK::GetServerTime() {
  // Before `::` only types and namespaces are looked up, so the name means the clock from
  // GetServerTime.h and not this method. A time of zero or less counts as not known yet.
  if (GetServerTime::NTPServerTime() <= 0) GetServerTime::DataStandardTime();
}

void WSDK::LogAdShows() {
  // AdBase sends these two events before it asks its adapter, so a line in the log stands for a
  // request, not for an advert that was seen.
  EventCenter::AddEvent(this, EventCenterName::PlayVideoName, [](const std::any& type) {
    Log::i("WSDK====播放激励 " + AdTypeName(type) + " 广告");
  });
  EventCenter::AddEvent(this, EventCenterName::PlayInterstitialName, [](const std::any& type) {
    Log::i("WSDK====播放插页 " + AdTypeName(type) + " 广告");
  });
}

void WSDK::Start() {
  StartRoutine(CheckNetWork());
  StartRoutine(IWiatFont());
  StartRoutine(IOnlineGA());
}

void WSDK::Update() {
  // The back key arrives as Escape. Its release is only passed on to the ad networks; nothing here
  // quits the game.
  if (Input::KeyReleased(Key::Escape)) ExitGame();
}

void WSDK::ExitGame() { AdManager::Instance()->ExitGame(); }

Routine WSDK::CheckNetWork() {
  for (;;) {
    // The wait comes first, so the first check is 3 seconds after Start. The loop never ends, but
    // each check returns early while StartNetWorkCheck is false.
    co_await Seconds(kNetworkCheckPeriod);
    CheckAndShowNetworkError();
  }
}

void WSDK::CheckAndShowNetworkError() {
  WSDK* front = Instance();
  if (!front->StartNetWorkCheck || Host::Current().IsNetworkReachable()) return;
  // Sets the flag and tests its old value in one step. Nothing here clears it, so a later check
  // without network shows no second alert.
  if (std::exchange(front->alertIsShow, true)) return;
  const AlertTexts texts = NetworkErrorTexts();
  Tools::ShowNativeAlert(texts.title, texts.message, texts.button, "", [] { Application::Quit(); });
}

Routine WSDK::IWiatFont() {
  using namespace Wendrel::Asset;
  // Loads nothing itself: it waits, for the whole run if need be, until other code has loaded the
  // bundle.
  co_await Until([] { return Asset::HasAb("font"); });
  const auto bundle = Asset::GetBundle("font");
  if (!bundle) co_return;
  for (const Font& typeface : bundle->LoadAllAssets<Font>()) {
    // The first typeface with this in its name wins. If none has it, font_ stays empty.
    if (typeface.name.find("HanSans") == std::string::npos) continue;
    font_ = typeface.name;
    co_return;
  }
}

Routine WSDK::IOnlineGA() {
  for (;;) {
    // Each span is counted at its start: with an interval of 5, the total grows at 0, 5 and 10
    // seconds, so after 12 seconds it has grown by 15.
    Wendrel::Core::UserData::GetData().AddTotalTime(interval);
    co_await Seconds(interval);
  }
}

}  // namespace W_SDK
