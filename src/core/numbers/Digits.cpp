/*
 * Works on unsigned decimal texts digit by digit, with no limit on length. Add, Subtract and each
 * step of Multiply go through AddMultiple, and Divide subtracts repeatedly. Results lose their
 * leading zeros, which Compare relies on when it takes the longer text for the larger number.
 */
#include "core/numbers/Digits.h"

#include <algorithm>

namespace W_SDKInt::Digits {
namespace {

// Place 0 is the units.
int DigitAt(const std::string& digits, size_t place) {
  return place < digits.size() ? digits[digits.size() - 1 - place] - '0' : 0;
}

// left + factor * right, for a factor from -1 to 9. A borrow is a carry of -1.
std::string AddMultiple(const std::string& left, const std::string& right, int factor) {
  // One place more than the longer operand is room for the last carry: 999 + 9 * 999 = 9990.
  std::string result(std::max(left.size(), right.size()) + 1, '0');
  int carry = 0;
  for (size_t place = 0; place < result.size(); ++place) {
    const int sum = DigitAt(left, place) + factor * DigitAt(right, place) + carry;
    // A sum of -3 borrows: carry -1 and digit 7. Plain division would round -3 / 10 to 0 and lose
    // the borrow.
    carry = sum < 0 ? -1 : sum / 10;
    result[result.size() - 1 - place] += sum - 10 * carry;
  }
  return WithoutLeadingZeros(result);
}

}  // namespace

std::string WithoutLeadingZeros(const std::string& digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == digits.npos ? "0" : digits.substr(first);
}

std::strong_ordering Compare(const std::string& left, const std::string& right) {
  return left.size() == right.size() ? left <=> right : left.size() <=> right.size();
}

std::string Add(const std::string& left, const std::string& right) {
  return AddMultiple(left, right, 1);
}

std::string Subtract(const std::string& left, const std::string& right) {
  return AddMultiple(left, right, -1);
}

std::string Multiply(const std::string& left, const std::string& right) {
  std::string product = "0";
  // The appended '0' multiplies by ten. For 12 * 34 the product goes 0, 36, 360 + 48 = 408.
  for (const char digit : right) product = AddMultiple(product + '0', left, digit - '0');
  return product;
}

std::string Divide(const std::string& left, const std::string& right) {
  std::string quotient;
  std::string remainder;
  for (const char digit : left) {
    remainder = WithoutLeadingZeros(remainder + digit);
    char times = '0';
    // The remainder was below the divisor before this digit came down, so at most nine
    // subtractions fit. 157 / 12 gives the digits 0, 1, 3.
    for (; times < '9' && Compare(remainder, right) >= 0; ++times) {
      remainder = Subtract(remainder, right);
    }
    quotient += times;
  }
  return WithoutLeadingZeros(quotient);
}

}  // namespace W_SDKInt::Digits
