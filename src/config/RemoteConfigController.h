#pragma once

#include <map>
#include <string>

// The game's tunables. Each is its default unless the preference store has an entry under its key.
namespace RemoteConfigController {

int GetIntConfig(const std::string& key, int defaultValue);
std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
// These two are stored as texts. Any text but "" and "False" is true.
float GetFloatConfig(const std::string& key, float defaultValue);
bool GetBoolConfig(const std::string& key, bool defaultValue);

// Where a remote source of values would join. There is none, so nothing is ever fetched.
enum class FetchOutcome { Cancelled, Faulted, Completed };
inline constexpr bool LoadedConfig = false;
inline constexpr bool LoadingConfig = false;
bool isInit();
void RemoteConfigFirebaseInit(const std::map<std::string, std::string>& defaults);
inline void FetchData() {}
inline void FetchComplete(FetchOutcome /*task*/) {}
inline void DebugLog(const std::string& /*text*/) {}

}  // namespace RemoteConfigController

struct ReloadConfig {};
