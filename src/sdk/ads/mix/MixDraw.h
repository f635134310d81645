#pragma once

#include "sdk/ads/mix/AdRandomCtr.h"

namespace W_SDK {

// The network that the mix drew last, and how many times in a row.
struct LookCount {
  ADTYPE type = ADTYPE::A_Auto;
  int count = 0;
};

// Choosing a network by the ad mix, alike for rewarded videos and interstitials.
namespace MixDraw {

using IsReady = std::function<bool(ADTYPE)>;

// The mix for one kind of advert, and that kind's words in the log.
struct Kind {
  const WeightedNetworks& cn;
  const WeightedNetworks& other;
  int maxInARow;
  std::string_view prefix, countLabel, choiceLabel;
};

// A draw among the ready networks, replaced by Substitute when it came up too often in a row.
// A_Auto when none of the mix is ready.
ADTYPE Choose(const Kind& kind, LookCount& look, const IsReady& isReady);
// A draw by FixedWeight among all other ready networks; A_Auto when there is none.
ADTYPE Substitute(ADTYPE excluded, const IsReady& isReady);
int FixedWeight(ADTYPE type);

}  // namespace MixDraw
}  // namespace W_SDK
