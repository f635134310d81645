#pragma once

#include <string>

class Text;

// Tries the platform services by hand: adverts, notifications and the SDK's events.
namespace W_SDK::Test {

// Results are shown in `text`. It takes over the hooks for a notification's click and for the
// closing of a rewarded video.
void SetUp(Text* text);

void Btn_ShowBanner();
void Btn_HideBanner();
void ShowWeb(const std::string& url);
void Btn_ShowInter();
void Btn_ShowCubeAd();
void Btn_HideCubeAd();
void Btn_ShowRewardAd();
void Btn_VungleRewardAd();
void Btn_ShowFeedAd();
void Btn_HideFeedAd();
void Btn_IsNotificationOpen();
void Btn_OpenNotificationSetting();

}  // namespace W_SDK::Test
