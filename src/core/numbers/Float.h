#pragma once

#include <cstdint>

#include "core/numbers/Int.h"

namespace W_SDKInt {

// A decimal fraction of any size, held as text. Only division is inexact.
class Float : public Int {
 public:
  // The decimal places after which a quotient is cut.
  static constexpr int DividResaultPrecision = 50;

  Float() = default;
  Float(const TextLike auto& text) { Assign(text); }
  Float(std::integral auto number) : Float(std::to_string(number)) {}
  Float(const Int& number) : Float(number.Body) {}
  // Keeps seven significant digits. Throws std::domain_error unless it is finite.
  Float(float number);

  // As Int's normal form, and without zeros at the end of a fraction.
  static std::string Trim(std::string_view text);

  // Cut toward zero.
  Int ToInt() const { return (IsPositive() ? "" : "-") + IntPart(); }
  Float Absolute() const { return Unsigned(); }

  // The digits before and after the point; "0" when there are none.
  std::string IntPart() const;
  std::string FloatPart() const;
  int IntPartLength() const { return IntPart().size(); }
  int FloatPartLength() const;

  // The value is 0.BodyNoDotNoSignal times ten to the power DotIndex, without its sign.
  int64_t DotIndex = 1;
  std::string BodyNoDotNoSignal = "0";

  // What the operators below do.
  static Float Add(const Float& left, const Float& right);
  static Float Subtract(const Float& left, const Float& right);
  static Float Multiply(const Float& left, const Float& right);
  static Float Divide(const Float& left, const Float& right);
  static std::strong_ordering Compare(const Float& left, const Float& right);

 private:
  void Assign(std::string_view text);
};

// One operand is a Float; the other is anything that makes one.
template <class L, class R>
concept FloatOperands = (std::same_as<L, Float> && std::convertible_to<R, Float>) ||
                        (std::same_as<R, Float> && std::convertible_to<L, Float>);

template <class L, class R>
requires FloatOperands<L, R> Float operator+(const L& left, const R& right) {
  return Float::Add(left, right);
}
template <class L, class R>
requires FloatOperands<L, R> Float operator-(const L& left, const R& right) {
  return Float::Subtract(left, right);
}
template <class L, class R>
requires FloatOperands<L, R> Float operator*(const L& left, const R& right) {
  return Float::Multiply(left, right);
}
template <class L, class R>
requires FloatOperands<L, R> Float operator/(const L& left, const R& right) {
  return Float::Divide(left, right);
}
template <class L, class R>
requires FloatOperands<L, R> Float operator%(const L& left, const R& right) = delete;
template <class L, class R>
requires FloatOperands<L, R> std::strong_ordering operator<=>(const L& left, const R& right) {
  return Float::Compare(left, right);
}
template <class L, class R>
requires FloatOperands<L, R>
bool operator==(const L& left, const R& right) { return Float::Compare(left, right) == 0; }

}  // namespace W_SDKInt
