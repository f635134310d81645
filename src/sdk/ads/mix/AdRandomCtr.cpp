/*
 * Loads the ad mix from JSON and draws networks from it by weight. The text comes from the caller,
 * a web reply or the resource, and is parsed into a copy that replaces the run's mix only when
 * every part was valid. The draws work on whatever weighted list they are given, so they also
 * serve lists that were filtered or built elsewhere.
 */
#include "sdk/ads/mix/AdRandomCtr.h"

#include <limits>

#include "core/http/HttpClient.h"
#include "core/json/JsonMapping.h"
#include "core/log/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RunState.h"
#include "engine/resources/Resources.h"
#include "sdk/ads/mix/AdConfig.h"
#include "sdk/ads/mix/RandomSortList.h"

namespace W_SDK {
namespace {

using namespace Wendrel::Core;

constexpr char kResource[] = "adsdkconfig";
// Scaling keeps the proportions but leaves more rolls between the boundaries, so the unweighted
// fallback of GetItemRandom3 is reached less often.
constexpr int kWeightScale = 100;

WeightedNetworks ReadWeights(const std::optional<AdConfigItem>& item) {
  if (!item) throw std::invalid_argument("expected both 'cn' and 'other'");
  if (item->value.size() < item->key.size()) throw std::invalid_argument("a key has no value");
  WeightedNetworks list;
  // The budget for the unscaled weights of one list, 2147483647 / 100 = 21474836. Each accepted
  // weight is taken off it, so neither a scaled weight nor TotalWeight can overflow.
  int room = std::numeric_limits<int>::max() / kWeightScale;  // So that the sum is an int too.
  for (int i = 0; i < std::ssize(item->key); ++i) {
    const std::string& name = item->key[i];
    const std::optional<ADTYPE> type = AdTypeNamed(name);
    if (!type) throw std::invalid_argument("there is no network " + name);
    const int weight = item->value[i];
    if (weight < 0 || weight > room) throw std::out_of_range("bad weight for " + name);
    room -= weight;
    list.push_back({{weight * kWeightScale}, i, name, *type});
  }
  return list;
}

AdConfig ReadConfig(const JsonValue& json) {
  AdConfig config;
  JsonMapping::Read(json, config);
  return config;
}

// `mix` with what the text says laid over it. Throws when the text is malformed.
AdRandomCtr Parsed(AdRandomCtr mix, const std::string& json) {
  const AdConfig rewarded = ReadConfig(JsonValue::Parse(json));
  mix.oneAdPlayMaxCount = rewarded.oneAdPlayMaxCount;
  mix.cn = ReadWeights(rewarded.cn);
  mix.other = ReadWeights(rewarded.other);
  // Without an interstitial part, its lists stay as InitRandomConfig emptied them, and its draw
  // limit and waiting time keep their earlier values.
  if (rewarded.InterstitialAd.IsNull()) return mix;

  const AdConfig interstitial = ReadConfig(rewarded.InterstitialAd);
  mix.oneAdPlayMaxCountInterstitialAd = interstitial.oneAdPlayMaxCount;
  // The waiting time is read from the nested part only; the outer InterstitialAdTime has no
  // effect.
  mix.InterstitialAdWaitTime = interstitial.InterstitialAdTime;
  mix.cnInterstitialAd = ReadWeights(interstitial.cn);
  mix.otherInterstitialAd = ReadWeights(interstitial.other);
  return mix;
}

int TotalWeight(const WeightedNetworks& list) {
  int total = 0;
  for (const ItemRandomObject& entry : list) total += entry.Weight;
  return total;
}

}  // namespace

AdRandomCtr& AdRandomCtr::Current() { return RunState<AdRandomCtr>(); }

void AdRandomCtr::InitRandomConfig(const std::optional<std::string>& json) {
  const std::optional<std::string> text = json ? json : Resources::LoadText(kResource);
  Log::i(json ? "=======使用广告服务器配置!" : "=======使用广告默认配置!");
  AdRandomCtr& mix = Current();
  // Emptied before anything is read, so that a failure cannot leave the previous networks in use.
  mix.cn = mix.other = mix.cnInterstitialAd = mix.otherInterstitialAd = {};
  if (!text) return Debug::Error("the ad mix '{}' is missing", kResource);
  try {
    // Parsed changes its own copy, so an exception halfway through leaves the lists empty rather
    // than partly filled.
    mix = Parsed(mix, *text);
  } catch (const std::exception& error) {
    Debug::Error("the ad mix is malformed: {}", error.what());
  }
}

void AdRandomCtr::InitRandomConfigUrl(const std::string& url) {
  HttpClient::Get(url, [](const HttpRet& reply) {
    if (!reply.isOk()) return;
    Debug::Info("SeverConfig:{}", reply.text());
    InitRandomConfig(reply.text());
  });
}

ItemRandomObject AdRandomCtr::GetItemRandom3(const WeightedNetworks& list) {
  Random::Seed(static_cast<uint32_t>(Tools::Now().Ticks()));
  const int roll = Random::Range(0, TotalWeight(list));
  int below = 0;
  for (const ItemRandomObject& entry : list) {
    // Both comparisons are strict. With weights 3000 and 7000, rolls 1 to 2999 take the first
    // entry and 3001 to 9999 the second, while 0 and 3000 match neither.
    if (below < roll && roll < below + entry.Weight) return entry;
    below += entry.Weight;
  }
  // The roll fell on a boundary, which belongs to no entry.
  return Tools::RandomSortList(list).at(0);
}

ItemRandomObject AdRandomCtr::GetRandomItem2(const WeightedNetworks& list) {
  std::mt19937 generator(GetRandomSeed());
  // std::max keeps the range valid when all weights are 0; the roll is then 0 and takes the first
  // entry.
  int roll = std::uniform_int_distribution(0, std::max(TotalWeight(list) - 1, 0))(generator);
  size_t index = 0;
  while (list.at(index).Weight < roll) roll -= list[index++].Weight;
  Debug::Info("恭喜获得一个{0}", NameOf(list[index].adtype));
  return list[index];
}

int AdRandomCtr::GetRandomSeed() { return static_cast<int>(std::random_device("/dev/urandom")()); }

}  // namespace W_SDK
