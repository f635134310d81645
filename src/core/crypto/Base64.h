#pragma once

#include <string>
#include <string_view>

namespace W_SDK::Tools {

std::string Base64Encode(std::string_view bytes);
// Ignores white space. Throws on anything else that is not Base64.
std::string Base64Decode(std::string_view text);

}  // namespace W_SDK::Tools
