#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads numbers the same way in every language. Each allows white space around the number and a
// leading sign, and gives nothing for any other text or a number that does not fit. The Arabic,
// Persian, Thai and full-width digits count as 0 to 9.
namespace NumberText {

std::string_view Trim(std::string_view text);

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
// With "." as the point; also allows an exponent, and "," between the digits before the point.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace NumberText
