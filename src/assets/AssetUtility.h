#pragma once

#include <string>

namespace Wendrel::Asset::AssetUtility {

inline constexpr char BundlesFodlerName[] = "Bundles";

// Whole milliseconds since 1970 UTC.
double NowTime();
// The platform's folder of bundles, as in "Android"; "" for a platform that has none.
std::string GetPlatformName();
// The folder of the files that ship with the game.
std::string StreamingAssetsPath();
// The file of a bundle that ships with the game, or for "" the folder of these.
std::string GetAbPath(const std::string& fileName);

// Whether the name leads to a file inside the folder that it is joined to. Logs an error if not.
bool CheckName(const std::string& name);
// Where a downloaded bundle is kept, and the preference that holds its MD5.
std::string CachePath(const std::string& abName);
inline std::string CacheMd5Key(const std::string& abName) { return "md5_" + abName; }

}  // namespace Wendrel::Asset::AssetUtility
