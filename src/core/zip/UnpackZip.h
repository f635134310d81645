#pragma once

#include <string>

namespace W_SDK {

// The work of ZipHelper::UnZip, on the calling thread. Throws on failure.
void UnpackZip(const std::string& zipPath, const std::string& targetDir, const std::string& filter);

}  // namespace W_SDK
