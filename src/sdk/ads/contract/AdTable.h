#pragma once

#include "sdk/ads/contract/AdBase.h"

namespace W_SDK {

struct AdReadiness {
  bool ready = false;  // Of the network that was asked for.
  std::string names;   // Of all that are ready, each followed by a comma.
};

// The network records, each under its own `adType`, in the order in which they were added.
class AdTable {
 public:
  // Whether a record has some kind of advert ready.
  using Question = std::function<bool(AdBase&)>;

  // Its key must be free.
  AdBase* Add(std::unique_ptr<AdBase> record);
  AdBase* Find(ADTYPE type) const;
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  // That network's record if it is ready; for A_Auto and A_Config, the first that is. Or null.
  AdBase* FindReady(ADTYPE type, const Question& isReady) const;
  AdReadiness Readiness(ADTYPE type, const Question& isReady) const;
  // `preferred`, and then every key that is not among them.
  std::vector<ADTYPE> OrderFrom(std::vector<ADTYPE> preferred) const;

 private:
  std::vector<std::unique_ptr<AdBase>> records_;
};

}  // namespace W_SDK
