#pragma once

#include <string>
#include <string_view>

namespace W_SDK::Tools {

// 32 lower-case hexadecimal digits. An empty text comes back as it is, with a warning.
std::string md5(std::string_view text);
// Throws when the file cannot be read.
std::string md5file(const std::string& path);
// 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

}  // namespace W_SDK::Tools
