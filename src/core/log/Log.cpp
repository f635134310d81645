/*
 * Decides whether information lines are written, from the developer-build flag or a stored
 * preference. The start hook copies the preference into an atomic, and the setter updates both, so
 * a thread that logs need not touch PlayerPrefs.
 */
#include "core/log/Log.h"

#include "core/log/BuildSetting.h"
#include "engine/base/RunState.h"
#include "engine/host/StartHook.h"
#include "engine/storage/PlayerPrefs.h"

namespace Log {
namespace {

constexpr char kPreference[] = "ForceOpenLog";

// A copy of the preference, which other threads may not read.
struct Switch {
  std::atomic<bool> _ForceOpenLog = false;
};

}  // namespace

START_HOOK(BeforeSceneLoad, [] { ForceOpenLog(); });

bool ForceOpenLog() {
  // Stores the fresh value in the shared copy and returns it.
  return RunState<Switch>()._ForceOpenLog = PlayerPrefs::GetInt(kPreference) > 0;
}

void SetForceOpenLog(bool open) {
  PlayerPrefs::SetInt(kPreference, open);
  RunState<Switch>()._ForceOpenLog = open;
}

bool IsInformationOn() { return W_SDK::Tools::IsDev() || RunState<Switch>()._ForceOpenLog; }

void report(std::string_view message) {
  if (W_SDK::Tools::IsDev()) e(message);
}

}  // namespace Log
