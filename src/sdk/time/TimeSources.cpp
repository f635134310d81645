#include "sdk/time/TimeSources.h"

#include "core/json/JsonUtil.h"
#include "engine/base/RunState.h"
#include "engine/resources/Resources.h"
#include "sdk/WSDK.h"
#include "sdk/time/GetServerTime.h"

namespace W_SDK {
namespace {

constexpr char kResource[] = "WSDK/TimeSources";

TimeSources Load() {
  if (const auto text = Resources::LoadText(kResource)) {
    if (auto sources = Wendrel::Core::JsonUtil::FromJson<TimeSources>(*text, kResource)) {
      return *sources;
    }
  }
  Debug::Warning("{} is missing or faulty, so the device's clock stays in use", kResource);
  return {};
}

// The first picture is shown before anything is opened.
bool MayUseNetwork() { return Time::FrameCount() > 1 && GetServerTime::HaveNetWork(); }

Routine WaitThenAsk(std::function<void()> ask) {
  co_await Until(MayUseNetwork);
  if (!GetServerTime::IsGetServerTime()) ask();
}

}  // namespace

const TimeSources& TimeSources::Get() {
  auto& sources = RunState<std::optional<TimeSources>>();
  if (!sources) sources = Load();
  return *sources;
}

void TimeSources::AskWhenOnline(std::function<void()> ask) {
  WSDK::Instance()->StartRoutine(WaitThenAsk(std::move(ask)));
}

}  // namespace W_SDK
