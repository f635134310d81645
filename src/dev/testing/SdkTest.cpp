#include "dev/testing/SdkTest.h"

#include "core/events/EventCenter.h"
#include "engine/widgets/Text.h"
#include "sdk/WSDK.h"
#include "sdk/ads/AdManager.h"
#include "sdk/identity/Identity.h"
#include "sdk/native/LocalNotification.h"
#include "sdk/native/NativeTools.h"

namespace W_SDK::Test {
namespace {

using enum ADTYPE;

struct State {
  Ref<Text> m_Text;
};

void Show(const std::string& message) {
  if (Text* text = RunState<State>().m_Text) text->text = message;
}

AdManager& Ads() { return *AdManager::Instance(); }

}  // namespace

void SetUp(Text* text) {
  RunState<State>().m_Text = text;
  WSDK::Instance()->Init();
  LocalNotification::OnNotificationClick() = [](int id) {
    Debug::Info("============OnNotificationClick======================:{}", id);
    Show(fmt::format("这是点击通知的ID:{}", id));
  };
  const auto showClosed = [] { Show("激励视频关闭了"); };
  AdManager::OnRewardClose() = showClosed;
  EventCenter::SetEvent(text, EventCenterName::RewardClose, showClosed);
  Debug::Info("AppVersionCode:{}", Tools::GetAppVersionCode());
  EventCenter::AddEvent(text, EventCenterName::PlayVideoName, [](const std::any& network) {
    Debug::Info("=========================播放 {0} 广告", std::any_cast<std::string>(network));
  });
}

void Btn_ShowBanner() { Ads().ShowBannerAd(); }

void Btn_HideBanner() {
  Ads().HideBannerAd();
  Show("隐藏底部广告");
}

void ShowWeb(const std::string& url) { WSDK::Instance()->ShowWeb(url); }

void Btn_ShowInter() {
  Ads().IsInterAdOk(A_Auto) ? Ads().ShowInterstitialAd(A_Auto) : Debug::Info("插页广告未准备好");
}

void Btn_ShowCubeAd() { Ads().ShowClueAd(); }
void Btn_HideCubeAd() { Ads().HideClueAd(); }

void Btn_ShowRewardAd() {
  if (!Ads().IsRewardAdOk(A_Auto)) return;
  Ads().ShowRewardAd(
      [](bool isEarned) {
        if (isEarned) Show("服务器配置广告->发放了奖励");
      },
      A_Config);
}

void Btn_VungleRewardAd() {
  if (!Ads().IsRewardAdOk(A_VungleAd)) return;
  Debug::Info("-----ad----");
  Ads().ShowRewardAd(
      [](bool isEarned) {
        if (isEarned) Debug::Info("发放奖励物品");
      },
      A_VungleAd);
}

void Btn_ShowFeedAd() { Ads().ShowExpressFeedAd(A_Auto); }
void Btn_HideFeedAd() { Ads().HideExpressFeedAd(); }

void Btn_IsNotificationOpen() { Show(Tools::IsNotificationOpen() ? "通知打开了" : "通知未打开"); }
void Btn_OpenNotificationSetting() { Tools::OpenNotificationSetting(); }

}  // namespace W_SDK::Test
