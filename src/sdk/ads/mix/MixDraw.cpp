/*
 * Picks a network for one kind of advert from the mix of the phone's region. Choose drops the
 * networks that are not ready, draws among the rest and counts repeats in the caller's LookCount,
 * which must therefore persist between calls. Past the limit, Substitute draws by fixed weights
 * instead.
 */
#include "sdk/ads/mix/MixDraw.h"

#include "engine/base/Debug.h"
#include "sdk/ads/mix/Region.h"

namespace W_SDK::MixDraw {

ADTYPE Choose(const Kind& kind, LookCount& look, const IsReady& isReady) {
  Debug::Info("======{}{} 随机=======", kind.prefix, UsesChineseNetworks() ? "CN" : "Other");
  WeightedNetworks ready = UsesChineseNetworks() ? kind.cn : kind.other;
  std::erase_if(ready, [&](const ItemRandomObject& entry) { return !isReady(entry.adtype); });

  ADTYPE chosen = ADTYPE::A_Auto;
  std::string message;
  if (!ready.empty()) {
    chosen = AdRandomCtr::GetItemRandom3(ready).adtype;
    look = {chosen, look.type == chosen ? look.count + 1 : 1};
    message = fmt::format("随机命中:{}{}{} 播放次数: {}", NameOf(chosen), kind.countLabel,
                          NameOf(look.type), look.count);
    // With a limit of 2, the third draw of one network in a row is replaced. Clearing the count
    // means the substitute is not counted, and the next draw starts again at 1.
    if (look.count > kind.maxInARow) {
      chosen = Substitute(chosen, isReady);
      look = {};
    }
  }
  Debug::Info("{}{}{}", message, kind.choiceLabel, NameOf(chosen));
  return chosen;
}

ADTYPE Substitute(ADTYPE excluded, const IsReady& isReady) {
  const std::vector<ADTYPE> types = AllAdTypes();
  WeightedNetworks others;
  for (int i = 0; i < std::ssize(types); ++i) {
    const ADTYPE type = types[i];
    if (type == excluded || !isReady(type)) continue;
    others.push_back({{FixedWeight(type)}, i, NameOf(type), type});
  }
  return others.empty() ? ADTYPE::A_Auto : AdRandomCtr::GetItemRandom3(others).adtype;
}

int FixedWeight(ADTYPE type) {
  if (type == ADTYPE::A_Admob) return 50;
  return type == ADTYPE::A_TTAd || type == ADTYPE::A_GDT ? 30 : 10;
}

}  // namespace W_SDK::MixDraw
