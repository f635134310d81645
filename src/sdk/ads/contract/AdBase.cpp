/*
 * Holds the untyped half of a network record: the check for a taken key, the reading of settings
 * and the announced shows. The templates in the header add the type, so GetConfig lends ReadConfig
 * a lambda that parses the text. Mistakes in the settings appear as native alerts, while the
 * caller just gets an empty result.
 */
#include "sdk/ads/contract/AdBase.h"

#include <algorithm>

#include "core/events/EventCenter.h"
#include "engine/resources/Resources.h"
#include "sdk/WSDK.h"
#include "sdk/ads/contract/AdTable.h"
#include "sdk/native/NativeTools.h"

namespace W_SDK {
namespace {

void Alert(const std::string& message) { Tools::ShowNativeAlert("警告", message, "确定", ""); }

}  // namespace

bool AdBase::WarnIfTaken(ADTYPE adType, const AdTable& table) {
  // Asked before the record is built, so for a taken key the new record's Init does not run.
  if (!table.Find(adType)) return false;
  Debug::Warning("== 已经创建过了:{}", NameOf(adType));
  return true;
}

AdBase* AdBase::AddTo(AdTable& table, std::unique_ptr<AdBase> record) {
  return table.Add(std::move(record));
}

void AdBase::ReadConfig(const std::string& assetName, const std::string& typeName,
                        const std::function<bool(const std::string&)>& parse) {
  const std::string channel = WSDK::ChannelName();
  // On this return and the next, `parse` never runs, which leaves GetConfig's result empty.
  if (channel.empty()) return Alert("未发现" + typeName + "配置 对应的渠道名称");
  if (channel == "IOS") return Alert("渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置");
  const std::string path =
      fmt::format("WSDK/{}/{}/{}", Tools::GetPlatformName(), channel, assetName);
  const std::optional<std::string> text = Resources::LoadText(path);
  // A missing resource and text that does not parse end in the same alert. The order matters:
  // `parse` must not get the content of an empty optional.
  if (!text || !parse(*text)) Alert("没找到广告配置文件: Resources/" + path);
}

void AdBase::CheckID(ADTYPE adType, const std::vector<std::string>& ids) {
  // Several empty ids still give one alert, and an empty list gives none.
  if (std::ranges::find(ids, "") != ids.end()) Alert("未配置 " + NameOf(adType) + " 相关ID");
}

bool AdBase::IsInterAd_WaitTimeReady(ADTYPE type) {
  return Adapter().IsInterAd_WaitTimeReady(type);
}

void AdBase::ShowInterstitialAd_WaitTime(ADTYPE type) {
  Adapter().ShowInterstitialAd_WaitTime(type);
}

void AdBase::ShowInterstitialAd(ADTYPE type) {
  // The event names this record's own key, adType, whereas the adapter gets the caller's `type`.
  EventCenter::SendEvent(EventCenterName::PlayInterstitialName, NameOf(adType));
  Adapter().ShowInterstitialAd(type);
}

void AdBase::ShowRewardAd(ADTYPE type) {
  EventCenter::SendEvent(EventCenterName::PlayVideoName, NameOf(adType));
  Adapter().ShowRewardAd(type);
}

void AdBase::ShowFullScreenVideoAd() {
  // Full-screen videos are announced as interstitials, so listeners cannot tell the two apart.
  EventCenter::SendEvent(EventCenterName::PlayInterstitialName, NameOf(adType));
  Adapter().ShowFullScreenVideoAd();
}

}  // namespace W_SDK
