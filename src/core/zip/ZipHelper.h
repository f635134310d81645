#pragma once

#include <functional>
#include <string>

// Packs and unpacks folders. Jobs may overlap. Each reports once, and the asynchronous ones do so
// on the main thread in a later frame. A callback may be empty.
namespace W_SDK::ZipHelper {

using UnZipCallback = std::function<void(bool success, const std::string& message)>;
using ZipCallback = std::function<void(bool success)>;

// Unpacks over the files of `targetDir`, leaving out names that hold "__MACOSX", ".DS_Store" or
// ".zip", and writing a file named "Android" as "ZipAndroid". An archive that is damaged, or has an
// entry that would land outside the folder, fails before any file is written.
void UnZip(const std::string& zipPath, const std::string& targetDir, const UnZipCallback& callBack);
// A filter selects the entries whose names hold it.
void AsyncUnZip(const std::string& zipPath, const std::string& targetDir, UnZipCallback callBack,
                const std::string& filterFileName = "");

// Packs every file under `dirPath`. With an empty `zipFilePath` the archive is `dirPath` + ".zip".
void AsyncZip(const std::string& dirPath, const std::string& zipFilePath, ZipCallback callBack);

}  // namespace W_SDK::ZipHelper
