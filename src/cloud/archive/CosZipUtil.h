#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Makes and unpacks the archives that CosMgr moves. Main thread only. Each job calls back once;
// start the next one after that.
namespace CosZipUtil {

using Callback = std::function<void(bool success)>;

inline constexpr uintmax_t kMostArchiveBytes = 1'024'000;

// Packs the save folder, or with `isLog` the crash logs, together with the files at the top of the
// data folder. After a failure there is no archive to upload. Before CosMgr::Init it does nothing
// and never calls back.
void ZipData(Callback onUnZipCallBack, bool isLog = false);

// Unpacks the downloaded archive. With `moveData` it then takes the place of the local save, wholly
// or not at all, and the game reads its stores again.
void UnZipData(Callback onUnZipCallBack, bool moveData);

// Reports whether the archive unpacks.
void TestZipFile(const std::string& zipPath, Callback callBack);

void Logs(const std::string& message);

}  // namespace CosZipUtil
