/*
 * Keeps the loader's settings and the list of bundles for the current run. Parse builds the list
 * from a text resource, and GetAbConfig looks names up in it, adding those it does not find.
 */
#include "assets/AssetConfig.h"

#include "core/text/NumberText.h"
#include "core/text/Split.h"
#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/resources/Resources.h"

namespace Wendrel::Asset {
namespace {

constexpr size_t kMd5Digits = 32;

}  // namespace

AssetConfig& AssetConfig::Current() { return RunState<AssetConfig>(); }

void AssetConfig::Parse() {
  auto& map = Current().ABNameMap.emplace();
  const std::string list = Resources::LoadText("abmd5").value_or("");
  for (const std::string& item : SplitText(NumberText::Trim(list), ',')) {
    if (item.empty()) continue;
    const size_t mark = item.rfind('_');
    // The distance from the mark counts the underscore too, so it must be at least 33. "ui_main_"
    // with 32 digits has 40 characters and its last underscore at 7, which gives 33 and the name
    // "ui_main".
    if (mark == std::string::npos || item.size() - mark <= kMd5Digits) {
      Debug::Warning("abmd5: '{}' does not end in an MD5", item);
      continue;
    }
    const std::string name = item.substr(0, mark);
    // Anything after the 32 digits stays only in RealName. A name listed twice keeps its last
    // entry.
    map[name] = {name, item.substr(mark + 1, kMd5Digits), item};
  }
}

const ABConfig* AssetConfig::GetAbConfig(const std::string& AbName) {
  auto& map = Current().ABNameMap;
  // The pointer stays good while other names are added, since std::map does not move its entries,
  // but not across another Parse, which replaces the map.
  return map ? &map->try_emplace(AbName, ABConfig{AbName, "", AbName}).first->second : nullptr;
}

void LogProgress(const std::string& log) {
  if (AssetConfig::Current().ShowLog) Debug::Write(LogLevel::Info, log);
}

}  // namespace Wendrel::Asset
