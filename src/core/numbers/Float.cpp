/*
 * Calculates with decimal fractions by turning both operands into whole numbers of one unit,
 * letting Int do the sum and then putting the point back. Aligned picks the shared number of
 * places, Scaled goes one way and PlacePoint the other. Construction from text goes through
 * Assign, which normalises Body and derives BodyNoDotNoSignal and DotIndex from it.
 */
#include "core/numbers/Float.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numbers/Digits.h"
#include "core/text/NumberText.h"

namespace W_SDKInt {
namespace {

// The number times ten to the power `places`, which are at least as many as it has.
Int Scaled(const Float& number, int places) {
  // Dropping the point already scales by the number's own places, and the zeros add the rest: -1.5
  // to 3 places becomes -15 and then -1500.
  std::string digits = number.Body;
  std::erase(digits, '.');
  return digits.append(places - number.FloatPartLength(), '0');
}

// The reverse of Scaled.
Float PlacePoint(const Int& scaled, size_t places) {
  std::string digits = scaled.Absolute().Body;
  // Leaves at least one digit before the point: 5 with 2 places becomes 005 and then 0.05. Without
  // the padding the insert position below would wrap around.
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, 1, '.');
  return scaled.IsPositive() ? digits : '-' + digits;
}

// Two numbers as whole numbers of the same unit.
struct Aligned {
  Aligned(const Float& a, const Float& b)
      : places(std::max(a.FloatPartLength(), b.FloatPartLength())),
        left(Scaled(a, places)),
        right(Scaled(b, places)) {}

  // Declared before the operands because their initialisers use it. For 1.5 and 0.25 it is 2, and
  // they become 150 and 25.
  int places;
  Int left, right;
};

Float FromSingle(float number) {
  if (!std::isfinite(number)) throw std::domain_error("the number is not finite");
  constexpr int kDecimals = 6;
  // One digit before the point and six after it make the seven significant digits.
  const std::string text = fmt::format("{:.{}e}", number, kDecimals);
  const size_t mark = text.find('e');
  const int exponent = std::stoi(text.substr(mark + 1));
  const Float mantissa = text.substr(0, mark);
  // A positive exponent adds zeros and a negative one adds places. 1234.5 has mantissa 1.2345 and
  // exponent 3: scaled by 9 places it is 1234500000, and a point 6 places from the end gives
  // 1234.5.
  return PlacePoint(Scaled(mantissa, kDecimals + std::max(exponent, 0)),
                    kDecimals + std::max(-exponent, 0));
}

}  // namespace

Float::Float(float number) : Float(FromSingle(number)) {}

std::string Float::Trim(std::string_view text) {
  text = NumberText::Trim(text);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  // From the point, which stops the search for the last digit that counts.
  const std::string_view fraction =
      point == text.npos ? "" : text.substr(point, text.find_last_not_of('0') + 1 - point);
  // Nothing but the point is left, or there was none, so 1.00 becomes 1.
  if (fraction.size() <= 1) return Int::Trim(whole);
  const bool hasWholeDigits = whole.find_first_not_of("+-") != whole.npos;
  // The sign is written separately because Int would drop it from the "-0" of -0.5. A text without
  // whole digits stays so: -.50 becomes -.5.
  return fmt::format("{}{}{}", whole.starts_with('-') ? "-" : "",
                     hasWholeDigits ? Int(whole).Absolute().Body : "", fraction);
}

void Float::Assign(std::string_view text) {
  Body = Trim(text);
  std::string digits = Unsigned();
  std::erase(digits, '.');
  BodyNoDotNoSignal = Digits::WithoutLeadingZeros(digits);
  // Uses the Body set above. 12.5 has digits 125 and index 3 - 1 = 2; 0.05 has digit 5 and index 1
  // - 2 = -1.
  DotIndex = std::ssize(BodyNoDotNoSignal) - FloatPartLength();
}

std::string Float::IntPart() const {
  // An index of zero or less means the value is below one.
  return DotIndex <= 0 ? "0" : BodyNoDotNoSignal.substr(0, DotIndex);
}

std::string Float::FloatPart() const {
  return FloatPartLength() == 0 ? "0" : Body.substr(Body.size() - FloatPartLength());
}

int Float::FloatPartLength() const {
  const size_t point = Body.find('.');
  return point == Body.npos ? 0 : Body.size() - point - 1;
}

Float Float::Add(const Float& left, const Float& right) {
  const Aligned both(left, right);
  return PlacePoint(both.left + both.right, both.places);
}

Float Float::Subtract(const Float& left, const Float& right) {
  const Aligned both(left, right);
  return PlacePoint(both.left - both.right, both.places);
}

Float Float::Multiply(const Float& left, const Float& right) {
  const Aligned both(left, right);
  // Both factors carry the scale, so the product has it twice: 150 * 25 = 3750 with 4 places is
  // 0.375.
  return PlacePoint(both.left * both.right, 2 * both.places);
}

Float Float::Divide(const Float& left, const Float& right) {
  const Aligned both(left, right);
  // The shared scale cancels out, and the extra places given to the dividend become the quotient's
  // decimals. A zero divisor throws in Int's division.
  return PlacePoint(Scaled(left, both.places + DividResaultPrecision) / both.right,
                    DividResaultPrecision);
}

std::strong_ordering Float::Compare(const Float& left, const Float& right) {
  const Aligned both(left, right);
  return both.left <=> both.right;
}

}  // namespace W_SDKInt
