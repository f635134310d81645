/*
 * Adds signs to the unsigned arithmetic of Digits. The basic operators split their operands into
 * sign and magnitude, work on the magnitudes and join the result with Signed. That builds an Int,
 * whose constructor trims, so a zero result never keeps a minus. Subtraction, remainder, equality
 * and CompareTo rest on the other operators.
 */
#include "core/numbers/Int.h"

#include <stdexcept>

#include "core/numbers/Digits.h"
#include "core/numbers/Float.h"
#include "core/text/NumberText.h"

namespace W_SDKInt {
namespace {

// Absolute builds a new Int, which trims again, so Digits gets no leading zeros even if Body was
// assigned directly.
std::string Magnitude(const Int& number) { return number.Absolute().Body; }
Int Signed(bool isPositive, const std::string& digits) { return (isPositive ? "" : "-") + digits; }

}  // namespace

const Int Int::Zero;

std::string Int::Trim(std::string_view text) {
  text = NumberText::Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  const bool isNegative = text.starts_with('-');
  // The flag doubles as the count of characters to skip. Empty text and "-000" both end up as "0".
  const std::string digits = Digits::WithoutLeadingZeros(std::string(text.substr(isNegative)));
  return isNegative && digits != "0" ? '-' + digits : digits;
}

Float Int::ToFloat() const { return Body; }

bool Int::IsPositive() const {
  // Allows for a point because Float inherits this, and for a Body set by hand: "-0.0" is
  // positive.
  return !Body.starts_with('-') || Body.find_first_not_of("0.", 1) == Body.npos;
}

int Int::CompareTo(const Int& other) const { return (*this > other) - (*this < other); }

std::string Int::Unsigned() const {
  return Body.substr(Body.starts_with('-') || Body.starts_with('+'));
}

Int operator+(const Int& left, const Int& right) {
  const std::string a = Magnitude(left);
  const std::string b = Magnitude(right);
  if (left.IsPositive() == right.IsPositive()) return Signed(left.IsPositive(), Digits::Add(a, b));
  // Takes the smaller magnitude from the larger, as Digits::Subtract requires, and keeps the
  // larger one's sign: 3 + -5 is -(5 - 3) = -2.
  return Digits::Compare(a, b) >= 0 ? Signed(left.IsPositive(), Digits::Subtract(a, b))
                                    : Signed(right.IsPositive(), Digits::Subtract(b, a));
}

Int operator-(const Int& left, const Int& right) {
  return left + Signed(!right.IsPositive(), Magnitude(right));
}

Int operator*(const Int& left, const Int& right) {
  return Signed(left.IsPositive() == right.IsPositive(),
                Digits::Multiply(Magnitude(left), Magnitude(right)));
}

Int operator/(const Int& left, const Int& right) {
  if (right == Int::Zero) throw std::domain_error("除零错误！");
  return Signed(left.IsPositive() == right.IsPositive(),
                Digits::Divide(Magnitude(left), Magnitude(right)));
}

// -7 % 3 is -7 - (-2 * 3) = -1. A zero divisor throws in the division.
Int operator%(const Int& left, const Int& right) { return left - left / right * right; }

std::strong_ordering operator<=>(const Int& left, const Int& right) {
  // true orders above false, so the positive number is the greater.
  if (left.IsPositive() != right.IsPositive()) return left.IsPositive() <=> right.IsPositive();
  const std::strong_ordering order = Digits::Compare(Magnitude(left), Magnitude(right));
  // Between negatives the larger magnitude is the smaller number, so the order is reversed: -5 is
  // below -3.
  return left.IsPositive() ? order : 0 <=> order;
}

bool operator==(const Int& left, const Int& right) { return (left <=> right) == 0; }

}  // namespace W_SDKInt
