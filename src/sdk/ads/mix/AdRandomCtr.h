#pragma once

#include <algorithm>
#include <functional>
#include <random>

#include "sdk/ads/contract/AdType.h"

namespace W_SDK {

struct RandomObject {
  int Weight = 0;
};

struct ItemRandomObject : RandomObject {
  int item = 0;  // Its index where it was read.
  std::string name;
  ADTYPE adtype = ADTYPE::A_Auto;
};
using WeightedNetworks = std::vector<ItemRandomObject>;

// The ad mix: how often each network is drawn for requests of the type A_Config.
struct AdRandomCtr {
  static AdRandomCtr& Current();

  // Reads `json`, or without it the resource "adsdkconfig". A mix that is missing or malformed logs
  // an error and leaves all four lists empty.
  static void InitRandomConfig(const std::optional<std::string>& json = {});
  // Only a successful reply replaces the mix.
  static void InitRandomConfigUrl(const std::string& url);

  // Each draws by weight from a list that is not empty. The first seeds the game's dice from the
  // clock; the second has dice of its own, and logs what it drew.
  static ItemRandomObject GetItemRandom3(const WeightedNetworks& list);
  static ItemRandomObject GetRandomItem2(const WeightedNetworks& list);
  // `count` different entries, favouring the heavy ones. The whole list unless 0 < count < size.
  template <std::derived_from<RandomObject> T>
  static std::vector<T> GetRandomList(const std::vector<T>& list, int count);
  static int GetRandomSeed();

  // For rewarded videos: in Simplified Chinese, in other languages, and the most draws in a row.
  WeightedNetworks cn, other;
  int oneAdPlayMaxCount = 2;
  // The same for interstitials.
  WeightedNetworks cnInterstitialAd, otherInterstitialAd;
  int oneAdPlayMaxCountInterstitialAd = 2;
  int InterstitialAdWaitTime = 240;  // Seconds.
};

template <std::derived_from<RandomObject> T>
std::vector<T> AdRandomCtr::GetRandomList(const std::vector<T>& list, int count) {
  if (count <= 0 || count >= std::ssize(list)) return list;
  int64_t span = 0;
  for (const T& entry : list) span += entry.Weight + 1;

  std::mt19937 generator(GetRandomSeed());
  std::uniform_int_distribution<int64_t> luck(1, span);
  std::vector<std::pair<int64_t, const T*>> scored;
  for (const T& entry : list) scored.emplace_back(entry.Weight + luck(generator), &entry);
  std::ranges::sort(scored, std::greater());

  std::vector<T> best;
  for (int i = 0; i < count; ++i) best.push_back(*scored[i].second);
  return best;
}

}  // namespace W_SDK
