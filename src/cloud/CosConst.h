#pragma once

#include <string>

#include "engine/host/Application.h"

// Where the cloud save keeps its work, below the data folder.
namespace CosConst {

inline constexpr char kFolderName[] = "cos_temp";
inline constexpr char localFileName[] = "cosdata.zip";
inline constexpr char putdataFileName[] = "putdata.zip";
inline constexpr char putlogFileName[] = "putlog.zip";

inline std::string path() { return Application::PersistentDataPath() + "/" + kFolderName; }
inline std::string downlocalDir() { return path() + "/get"; }
inline std::string putdataPath() { return path() + "/put"; }
inline std::string putlogPath() { return path() + "/putlog"; }

inline std::string DownloadedArchive() { return downlocalDir() + "/" + localFileName; }
inline std::string SaveArchive() { return putdataPath() + "/" + putdataFileName; }
inline std::string LogArchive() { return putlogPath() + "/" + putlogFileName; }

}  // namespace CosConst
