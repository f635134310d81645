/*
 * Turns the game's requests into a choice among the registered networks. Records must be in
 * m_AdDic before Init, which starts just those it finds there. Readiness questions and show
 * requests go with that table to AdBanner, AdInterstitial or AdReward, which do the picking. The
 * look counts live here so that a draw from the ad mix can take account of earlier ones.
 */
#include "sdk/ads/routing/AdCtr.h"

#include "core/log/Log.h"
#include "sdk/ads/routing/AdBanner.h"
#include "sdk/ads/routing/AdInterstitial.h"
#include "sdk/ads/routing/AdReward.h"

namespace W_SDK {
namespace {

// Logs which networks are ready, whether or not the one asked for is among them.
bool Report(const AdReadiness& answer, std::string_view kind) {
  if (!answer.names.empty()) Log::i(fmt::format("======准备好了的{}======:{}", kind, answer.names));
  return answer.ready;
}

// Silent when the network asked for is not ready, whereas Report alone still names the others that
// are.
bool ReportIfReady(const AdReadiness& answer, std::string_view kind) {
  return answer.ready && Report(answer, kind);
}

}  // namespace

void AdCtr::RegisterAd(std::unique_ptr<AdBase> record) {
  if (!record) return;
  // The newcomer is destroyed on return, as this function owns it.
  if (m_AdDic.Find(record->adType)) {
    return Debug::Warning("==  已经创建过了:{}", NameOf(record->adType));
  }
  m_AdDic.Add(std::move(record));
}

void AdCtr::Init() {
  lookCount = lookInterstitialCount = {};
  std::string names;
  for (const auto& record : m_AdDic) {
    record->RegisterInit();
    names += NameOf(record->adType) + "  ";
  }
  Log::i("===使用了的广告:" + names);
}

void AdCtr::Update() {
  for (const auto& record : m_AdDic) record->Update();
}

void AdCtr::OnExitGame() {
  for (const auto& record : m_AdDic) record->OnExitGame();
}

bool AdCtr::IsBannerReady(ADTYPE type) {
  return ReportIfReady(AdBanner::IsBannerReady(m_AdDic, type), "Banner广告");
}
void AdCtr::ShowBannerAd(ADTYPE type) {
  if (IsBannerReady(type)) AdBanner::ShowBannerAd(m_AdDic, type);
}
void AdCtr::HideBannerAd() { AdBanner::HideBannerAd(m_AdDic); }

bool AdCtr::IsCubeReady(ADTYPE type) {
  return ReportIfReady(AdBanner::IsCubeBannerReady(m_AdDic, type), " 中间方形 Banner广告");
}
void AdCtr::ShowClueAd(ADTYPE type) { AdBanner::ShowCubeBannerAd(m_AdDic, type); }
void AdCtr::HideClueAd() { AdBanner::HideCubeBannerAd(m_AdDic); }

bool AdCtr::IsExpressFeedReady(ADTYPE type) {
  return ReportIfReady(AdBanner::IsExpressFeedReady(m_AdDic, type), " 信息流广告");
}
void AdCtr::ShowExpressFeedAd(ADTYPE type) { AdBanner::ShowExpressFeedAd(m_AdDic, type); }
void AdCtr::HideExpressFeedAd() { AdBanner::HideExpressFeedAd(m_AdDic); }

bool AdCtr::IsInterAdReady(ADTYPE type) {
  return Report(AdInterstitial::IsInterAdReady(m_AdDic, type), "插页广告");
}
void AdCtr::ShowInterstitialAd(ADTYPE type) {
  // A_Config stands for a draw from the mix. It has to be caught here, because InterstitialShow
  // would take it to mean the first ready network.
  if (type == ADTYPE::A_Config) return ShowInterstitialAdConfig();
  AdInterstitial::ShowInterstitialAd(m_AdDic, type);
}
void AdCtr::ShowInterstitialAdConfig() {
  AdInterstitial::ShowInterstitialAdConfig(lookInterstitialCount, m_AdDic);
}

bool AdCtr::IsRewardAdReady(ADTYPE type) {
  return Report(AdReward::IsRewardAdReady(m_AdDic, type), "激励广告");
}
bool AdCtr::IsRewardAdOk2(ADTYPE type) { return AdReward::IsRewardAdReady(m_AdDic, type).ready; }
void AdCtr::ShowRewardAd(ADTYPE type) {
  if (type == ADTYPE::A_Config) return ShowRewardAdConfig();
  // Only reads lookCount, to put a repeated network last; the draw in ShowRewardAdConfig is what
  // may change it.
  AdReward::ShowRewardAd(lookCount, m_AdDic, type);
}
void AdCtr::ShowRewardAdConfig() { AdReward::ShowRewardAdConfig(lookCount, m_AdDic); }

}  // namespace W_SDK
