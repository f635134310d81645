/*
 * Answers lookups of tunables from PlayerPrefs, with the caller's default as the fallback; the
 * only state held here is the init flag.
 */
#include "config/RemoteConfigController.h"

#include "core/text/NumberText.h"
#include "engine/base/RunState.h"
#include "engine/storage/PlayerPrefs.h"

namespace RemoteConfigController {
namespace {

struct State {
  bool isInit = false;
};

}  // namespace

int GetIntConfig(const std::string& key, int defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue);
}

std::string GetStringConfig(const std::string& key, const std::string& defaultValue) {
  return PlayerPrefs::GetString(key, defaultValue);
}

float GetFloatConfig(const std::string& key, float defaultValue) {
  // Text that does not parse as a number also gives the default.
  return NumberText::ParseFloat(PlayerPrefs::GetString(key)).value_or(defaultValue);
}

bool GetBoolConfig(const std::string& key, bool defaultValue) {
  const std::string text = PlayerPrefs::GetString(key);
  // The comparison is exact, so "false" and "0" both count as true.
  return text.empty() ? defaultValue : text != "False";
}

bool isInit() { return RunState<State>().isInit; }

void RemoteConfigFirebaseInit(const std::map<std::string, std::string>& /*defaults*/) {
  // Only raises the flag; the defaults passed in are not stored.
  RunState<State>().isInit = true;
}

}  // namespace RemoteConfigController
