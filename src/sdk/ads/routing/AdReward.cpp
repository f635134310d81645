/*
 * Shows a rewarded video from one ready record, with no gap in time between two. ShowRewardAd goes
 * from the requested network through the fixed order until RewardVideoShow returns true, while
 * ShowRewardAdConfig tries just the result of the draw. Both work with the same look count, which
 * ShowRewardAd only reads.
 */
#include "sdk/ads/routing/AdReward.h"

#include "core/events/EventCenter.h"
#include "sdk/ads/mix/Region.h"

namespace W_SDK::AdReward {
namespace {

using enum ADTYPE;

bool HasVideo(AdBase& record) { return record.IsRewardAdReady(A_Auto); }

MixDraw::IsReady ReadyIn(const AdTable& table) {
  return [&table](ADTYPE type) { return IsRewardAdReady(table, type).ready; };
}

std::vector<ADTYPE> FixedOrder(const AdTable& table) {
  if (UsesChineseNetworks())
    return table.OrderFrom({A_TTAd, A_GDT, A_Admob, A_VendorAd, A_VungleAd});
  return table.OrderFrom({A_Admob, A_FaceBook, A_VendorAd, A_MTGAD, A_VungleAd});
}

}  // namespace

AdReadiness IsRewardAdReady(const AdTable& table, ADTYPE type) {
  return table.Readiness(type, HasVideo);
}

AdBase* GetFirstReadyAd(const AdTable& table) { return table.FindReady(A_Auto, HasVideo); }

bool RewardVideoShow(const AdTable& table, ADTYPE type) {
  AdBase* record = IsAnyNetwork(type) ? GetFirstReadyAd(table) : table.FindReady(type, HasVideo);
  if (!record) return false;
  record->ShowRewardAd(type);
  EventCenter::SendEvent(EventCenterName::PlayAd);
  return true;
}

void ShowRewardAd(const LookCount& look, const AdTable& table, ADTYPE type) {
  // A network named outright is tried first even if it is the repeated one.
  if (type != A_Auto && RewardVideoShow(table, type)) return;
  std::vector<ADTYPE> order = FixedOrder(table);
  // Moved to the end rather than dropped, so it can still play when no other is ready. With count
  // 2 and type A_Admob, the order A_Admob, A_FaceBook, A_VendorAd becomes A_FaceBook, A_VendorAd,
  // A_Admob. A type that erase does not find is not added.
  if (look.count > 1 && std::erase(order, look.type)) order.push_back(look.type);
  for (const ADTYPE network : order) {
    if (RewardVideoShow(table, network)) return;
  }
}

void ShowRewardAdConfig(LookCount& look, const AdTable& table) {
  const AdRandomCtr& mix = AdRandomCtr::Current();
  const MixDraw::Kind kind{.cn = mix.cn,
                           .other = mix.other,
                           .maxInARow = mix.oneAdPlayMaxCount,
                           .prefix = "",
                           .countLabel = "  观看广告类型:",
                           .choiceLabel = "   即将播放广告: "};
  RewardVideoShow(table, MixDraw::Choose(kind, look, ReadyIn(table)));
}

ADTYPE GetRewardOkExclude(ADTYPE excluded, const AdTable& table) {
  return MixDraw::Substitute(excluded, ReadyIn(table));
}

}  // namespace W_SDK::AdReward
