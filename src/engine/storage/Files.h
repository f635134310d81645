#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::string& path);

// Writes beside `path`, flushes to the disk and renames, so that a reader or a crash finds the old
// contents or the new, never a part. Makes missing folders. Throws std::system_error.
void Replace(const std::string& path, std::string_view contents);

}  // namespace Files
