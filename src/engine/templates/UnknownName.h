#pragma once

#include <string>
#include <string_view>
#include <vector>

// "unknown field 'colour'; did you mean color?". When none of the `known` names is near, it lists
// them all, if they are few.
std::string UnknownName(std::string_view kind, std::string_view name,
                        std::vector<std::string_view> known);
