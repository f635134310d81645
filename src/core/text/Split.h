#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces between the separators, empty ones included, so there is always at least one.
std::vector<std::string> SplitText(std::string_view text, char separator);
