/*
 * Reads advert settings through AdBase and checks the alerts for bad ones. GetConfig returns the
 * parsed record and also hands back its JSON text.
 */
#include "sdk/ads/contract/AdBase.h"
#include "sdk/ads/network/AdAssets.h"
#include "sdk/identity/WSDKSetting.h"
#include "tests/support/PhoneTest.h"

using namespace W_SDK;

using AdSettingsTest = PhoneTest;

TEST_F(AdSettingsTest, TheShippedRecordsHoldNoInterstitialUnitAndNoKey) {
  std::string json;
  EXPECT_EQ(AdBase::GetConfig<AdmobAsset>("AdmobAsset", json).value().InterteristalCodeID, "");
  EXPECT_THAT(json, testing::HasSubstr(R"("RewardVideoCodeID":"placeholder-video")"));
  EXPECT_EQ(AdBase::GetConfig<MaxSdkAsset>("MaxSdkAsset", json).value().sdkKey, "");
}

TEST_F(AdSettingsTest, AChannelWithoutTheRecordGivesAnAlert) {
  const std::pair<const char*, const char*> alerts[] = {
      {"", "未发现W_SDK::AdmobAsset配置 对应的渠道名称"},
      {"IOS", "渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置"},
      {"Other", "没找到广告配置文件: Resources/WSDK/Android/Other/AdmobAsset"}};
  for (const auto& [channel, alert] : alerts) {
    WSDKSetting::Create().channelName = channel;
    // The text starts out as "stale" to prove that a failed lookup overwrites it with "{}". An
    // empty channel, the iOS channel on Android and an unknown channel each have their own alert.
    std::string json = "stale";
    EXPECT_FALSE(AdBase::GetConfig<AdmobAsset>("AdmobAsset", json));
    EXPECT_EQ(json, "{}");
    EXPECT_TRUE(Label(alert)) << alert;
  }
}

TEST_F(AdSettingsTest, AnEmptyIdGivesAnAlert) {
  AdBase::CheckID(ADTYPE::A_GDT, {});
  // No ids at all, or only filled ones, raise no alert; one empty id among others is enough.
  AdBase::CheckID(ADTYPE::A_GDT, {"unit"});
  EXPECT_FALSE(Label("警告"));
  AdBase::CheckID(ADTYPE::A_GDT, {"unit", ""});
  EXPECT_TRUE(Label("未配置 A_GDT 相关ID"));
}
