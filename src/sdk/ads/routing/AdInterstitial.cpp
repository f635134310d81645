/*
 * Shows an interstitial or full-screen video and keeps a minimum gap between two of them. A draw
 * from the mix passes into ShowInterstitialAd, which tries that network and then the fixed order,
 * each through InterstitialShow. The time of the last show is shared run state: InterstitialShow
 * writes it, and IsInterAdReady consults it too, so a draw finds no network ready during the gap.
 */
#include "sdk/ads/routing/AdInterstitial.h"

#include "core/events/EventCenter.h"
#include "engine/base/RunState.h"
#include "sdk/ads/mix/Region.h"
#include "sdk/time/TimeTools.h"

namespace W_SDK::AdInterstitial {
namespace {

using enum ADTYPE;

constexpr int64_t kMinSpacing = 6;  // Seconds.

struct Spacing {
  int64_t lastPlayTime = 0;  // Unix seconds on the server's clock.
};

// After a show at 100, a request at 105 is too soon (5 < 6) and one at 106 passes. The initial 0
// lies so far back that the first request passes.
bool IsTooSoon() {
  return Tools::GetNowTimeStamp() - RunState<Spacing>().lastPlayTime < kMinSpacing;
}

bool HasInterstitial(AdBase& record) {
  return record.IsFullScreenVideoAdReady() || record.IsInterAdReady(A_Auto);
}

MixDraw::IsReady ReadyIn(const AdTable& table) {
  // Holds the table by reference, so the returned function must not outlive it.
  return [&table](ADTYPE type) { return IsInterAdReady(table, type).ready; };
}

std::vector<ADTYPE> FixedOrder(const AdTable& table) {
  if (UsesChineseNetworks())
    return table.OrderFrom({A_TTAd, A_Admob, A_GDT, A_VendorAd, A_VungleAd});
  return table.OrderFrom({A_Admob, A_GDT, A_TTAd, A_VendorAd, A_VungleAd});
}

}  // namespace

AdReadiness IsInterAdReady(const AdTable& table, ADTYPE type) {
  return IsTooSoon() ? AdReadiness() : table.Readiness(type, HasInterstitial);
}

AdBase* GetFirstReadyAd(const AdTable& table) { return table.FindReady(A_Auto, HasInterstitial); }

bool InterstitialShow(const AdTable& table, ADTYPE type) {
  AdBase* record =
      IsAnyNetwork(type) ? GetFirstReadyAd(table) : table.FindReady(type, HasInterstitial);
  if (!record || IsTooSoon()) return false;
  // Stamped before the record is called, so the gap counts from the request, and another request
  // made during that call is refused.
  RunState<Spacing>().lastPlayTime = Tools::GetNowTimeStamp();
  if (record->IsFullScreenVideoAdReady()) {
    record->ShowFullScreenVideoAd();
  } else {
    record->ShowInterstitialAd(type);
  }
  EventCenter::SendEvent(EventCenterName::PlayAd);
  return true;
}

void ShowInterstitialAd(const AdTable& table, ADTYPE type) {
  // A_Auto skips this try, as InterstitialShow would answer it with the first ready record and
  // bypass the fixed order.
  if (type != A_Auto && InterstitialShow(table, type)) return;
  for (const ADTYPE network : FixedOrder(table)) {
    if (InterstitialShow(table, network)) return;
  }
}

void ShowInterstitialAdConfig(LookCount& look, const AdTable& table) {
  const AdRandomCtr& mix = AdRandomCtr::Current();
  const MixDraw::Kind kind{.cn = mix.cnInterstitialAd,
                           .other = mix.otherInterstitialAd,
                           .maxInARow = mix.oneAdPlayMaxCountInterstitialAd,
                           .prefix = "插页 ",
                           .countLabel = "  插页广告类型:",
                           .choiceLabel = "   即将播放插页广告: "};
  ShowInterstitialAd(table, MixDraw::Choose(kind, look, ReadyIn(table)));
}

ADTYPE GetInterstitialOkExclude(ADTYPE excluded, const AdTable& table) {
  return MixDraw::Substitute(excluded, ReadyIn(table));
}

}  // namespace W_SDK::AdInterstitial
