#include "sdk/time/ServerTimeUtil.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/RunState.h"
#include "sdk/time/GetServerTime.h"

namespace W_SDK {
namespace {

constexpr int64_t kDisagreementSeconds = 100;

struct Report {
  std::string source;
  int64_t time;
};

}  // namespace

void ServerTimeUtil::AddTime(const std::string& timeUrl, int64_t l_time) {
  if (GetServerTime::IsGetServerTime()) return;
  auto& timeDic = RunState<std::vector<Report>>();  // In the order of first reports.
  const auto known = std::ranges::find(timeDic, timeUrl, &Report::source);
  if (known == timeDic.end()) {
    timeDic.push_back({timeUrl, l_time});
  } else {
    known->time = l_time;
  }
  for (const Report& a : timeDic) {
    for (const Report& b : timeDic) {
      if (&a != &b && std::abs(a.time - b.time) < kDisagreementSeconds) {
        return GetServerTime::SetGetTime(a.time);
      }
    }
  }
}

}  // namespace W_SDK
