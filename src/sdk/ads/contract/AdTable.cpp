/*
 * Keeps the network records in one vector and answers each lookup by scanning it from the front,
 * so the order of Add decides which ready record wins. Returned pointers survive growth of the
 * vector, which moves only the owning unique_ptrs.
 */
#include "sdk/ads/contract/AdTable.h"

#include <algorithm>

namespace W_SDK {

AdBase* AdTable::Add(std::unique_ptr<AdBase> record) {
  return records_.emplace_back(std::move(record)).get();
}

AdBase* AdTable::Find(ADTYPE type) const {
  const auto found = std::ranges::find(records_, type, &AdBase::adType);
  return found == records_.end() ? nullptr : found->get();
}

AdBase* AdTable::FindReady(ADTYPE type, const Question& isReady) const {
  for (const auto& record : records_) {
    if ((IsAnyNetwork(type) || record->adType == type) && isReady(*record)) return record.get();
  }
  return nullptr;
}

AdReadiness AdTable::Readiness(ADTYPE type, const Question& isReady) const {
  // `ready` depends on the requested type, `names` does not: asked for A_GDT when only A_Admob is
  // ready, the answer is false with "A_Admob,".
  AdReadiness answer{FindReady(type, isReady) != nullptr, ""};
  for (const auto& record : records_) {
    if (isReady(*record)) answer.names += NameOf(record->adType) + ",";
  }
  return answer;
}

std::vector<ADTYPE> AdTable::OrderFrom(std::vector<ADTYPE> preferred) const {
  for (const auto& record : records_) {
    if (std::ranges::count(preferred, record->adType) == 0) preferred.push_back(record->adType);
  }
  return preferred;
}

}  // namespace W_SDK
