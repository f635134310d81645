#pragma once

#include <string>

namespace W_SDK::Tools {

// `size` letters from a to z, or from A to Z. They do not follow the game's seed.
std::string RandomString(int size, bool lowerCase);

}  // namespace W_SDK::Tools
