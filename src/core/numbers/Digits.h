#pragma once

#include <string>

// Schoolbook sums on texts of decimal digits, without a sign and without leading zeros.
namespace W_SDKInt::Digits {

std::string WithoutLeadingZeros(const std::string& digits);

std::strong_ordering Compare(const std::string& left, const std::string& right);
std::string Add(const std::string& left, const std::string& right);
// `left` is not less than `right`.
std::string Subtract(const std::string& left, const std::string& right);
std::string Multiply(const std::string& left, const std::string& right);
// Cut to a whole number. `right` is not zero.
std::string Divide(const std::string& left, const std::string& right);

}  // namespace W_SDKInt::Digits
