#include "sdk/time/GetServerTime.h"

#include <cmath>

#include "core/log/Log.h"
#include "core/schedule/Loom.h"
#include "engine/base/RunState.h"
#include "engine/base/Time.h"
#include "engine/host/Host.h"
#include "engine/host/StartHook.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/time/TimeTools.h"
#include "sdk/time/http/HttpTimeClient.h"
#include "sdk/time/ntp/NTPTimeClient.h"

namespace W_SDK {
namespace {

constexpr int kSecondsPerHour = 3600;

struct Clock {
  int64_t NTPServerTime = 0;
  double baseSetAt = 0;  // Real seconds since start-up.
  bool IsGetServerTime = false;
  int UTC_Offset = 0;
  bool isInit = false;
};

void SetBase(int64_t unixSeconds) {
  Clock& clock = RunState<Clock>();
  clock.NTPServerTime = unixSeconds;
  clock.baseSetAt = Time::RealtimeSinceStartup();
}

// A zone east of Greenwich stays in force once it is stored; any other is read at every start.
int ChooseUtcOffset() {
  int offset = PlayerPrefs::GetInt(GetServerTime::kUtcOffsetKey, 0);
  if (offset < 1) {
    offset = Host::Current().UtcOffsetSeconds() / kSecondsPerHour * kSecondsPerHour;
    PlayerPrefs::SetInt(GetServerTime::kUtcOffsetKey, offset);
  }
  return offset;
}

std::string Described(int64_t unixSeconds) {
  return fmt::format("{}   [{}]", unixSeconds, Tools::GetDateTime(unixSeconds, true).ToString());
}

}  // namespace

START_HOOK(AfterSceneLoad, GetServerTime::DataStandardTime);

void GetServerTime::DataStandardTime() {
  Clock& clock = RunState<Clock>();
  if (std::exchange(clock.isInit, true)) return;
  Loom::Initialize();
  SetBase(std::llrint(Host::Current().UnixMilliseconds() / 1000.0));
  clock.UTC_Offset = ChooseUtcOffset();
  Log::i(fmt::format("==本地时间:== {} 时区:{} ({}小时)", Described(clock.NTPServerTime),
                     clock.UTC_Offset, clock.UTC_Offset / kSecondsPerHour));
  HttpTimeClient::GetHttpTimeAsync();
  NTPTimeClient::GetTimeAsync();
}

int64_t GetServerTime::NTPServerTime() { return RunState<Clock>().NTPServerTime; }

double GetServerTime::SecondsSinceBase() {
  return Time::RealtimeSinceStartup() - RunState<Clock>().baseSetAt;
}

bool GetServerTime::IsGetServerTime() { return RunState<Clock>().IsGetServerTime; }

int GetServerTime::UTC_Offset() { return RunState<Clock>().UTC_Offset; }

void GetServerTime::SetGetTime(int64_t serverTime) {
  Log::i("==服务器时间:== " + Described(serverTime));
  SetBase(serverTime);
  RunState<Clock>().IsGetServerTime = true;
  Tools::InstallDay();
}

bool GetServerTime::HaveNetWork() { return Host::Current().IsNetworkReachable(); }

}  // namespace W_SDK
