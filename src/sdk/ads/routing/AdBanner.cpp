/*
 * Picks and shows a network for three kinds of advert that appear within the game screen: banner,
 * middle square and feed. A Family holds the members that differ between them, and ShowOne and
 * Show do the common work. A named network that is ready is shown directly; otherwise networks are
 * tried in random order until one shows.
 */
#include "sdk/ads/routing/AdBanner.h"

#include "sdk/ads/mix/RandomSortList.h"
#include "sdk/ads/mix/Region.h"

namespace W_SDK::AdBanner {
namespace {

using enum ADTYPE;

// What tells the three kinds apart.
struct Family {
  bool (AdBase::*isReady)(ADTYPE);
  void (AdBase::*show)(ADTYPE);
  const char* logSuffix;

  // Lets a Family serve as the AdTable::Question. The table has already matched the key, so the
  // record itself is simply asked about A_Auto.
  bool operator()(AdBase& record) const { return (record.*isReady)(A_Auto); }
};

constexpr Family kBanner{&AdBase::IsBannerReady, &AdBase::ShowBannerAd, " Banner"};
constexpr Family kCube{&AdBase::IsCubeReady, &AdBase::ShowClueAd, "中间方形 Banner"};
constexpr Family kFeed{&AdBase::IsExpressFeedReady, &AdBase::ShowExpressFeedAd, "信息流广告"};

bool ShowOne(const Family& family, const AdTable& table, ADTYPE type) {
  AdBase* record = table.Find(type);
  // False tells Show to try the next network, whether this one has no record or nothing ready.
  if (!record || !family(*record)) return false;
  Debug::Info("======显示 {}{}", NameOf(type), family.logSuffix);
  (record->*family.show)(A_Auto);
  return true;
}

void Show(const Family& family, decltype(BannerShow) showOne, const AdTable& table, ADTYPE type) {
  // A named network that is not ready falls through to the random order, so the request may end
  // with another network's advert.
  if (type != A_Auto && table.FindReady(type, family)) {
    showOne(table, type);
    return;
  }
  std::vector<ADTYPE> networks = {A_Admob, A_GDT, A_TTAd, A_MTGAD};
  if (UsesChineseNetworks()) networks = {A_TTAd, A_GDT, A_Admob, A_MTGAD};
  // Adds the keys of records outside these four, which would otherwise never be tried. With a
  // single record under A_Auto the list grows to five, and ShowOne passes over the four that have
  // no record.
  AddAdTypeToList(table, networks);
  for (const ADTYPE network : Tools::RandomSortList(networks)) {
    if (showOne(table, network)) return;
  }
}

}  // namespace

AdReadiness IsBannerReady(const AdTable& table, ADTYPE type) {
  return table.Readiness(type, kBanner);
}
bool BannerShow(const AdTable& table, ADTYPE type) { return ShowOne(kBanner, table, type); }
void ShowBannerAd(const AdTable& table, ADTYPE type) { Show(kBanner, BannerShow, table, type); }
void HideBannerAd(const AdTable& table) {
  // Nothing notes which network is showing, so every record is told to hide.
  for (const auto& record : table) record->HideBannerAd();
}

AdReadiness IsCubeBannerReady(const AdTable& table, ADTYPE type) {
  return table.Readiness(type, kCube);
}
bool CubeBannerShow(const AdTable& table, ADTYPE type) { return ShowOne(kCube, table, type); }
void ShowCubeBannerAd(const AdTable& table, ADTYPE type) {
  Show(kCube, CubeBannerShow, table, type);
}
void HideCubeBannerAd(const AdTable& table) {
  for (const auto& record : table) record->HideClueAd();
}

AdReadiness IsExpressFeedReady(const AdTable& table, ADTYPE type) {
  return table.Readiness(type, kFeed);
}
bool ExpressFeedShow(const AdTable& table, ADTYPE type) { return ShowOne(kFeed, table, type); }
void ShowExpressFeedAd(const AdTable& table, ADTYPE type) {
  Show(kFeed, ExpressFeedShow, table, type);
}
void HideExpressFeedAd(const AdTable& table) {
  for (const auto& record : table) record->HideExpressFeedAd();
}

// Changes `list` in place: its entries keep their order, and missing keys follow in the order of
// the table.
void AddAdTypeToList(const AdTable& table, std::vector<ADTYPE>& list) {
  list = table.OrderFrom(list);
}

}  // namespace W_SDK::AdBanner
