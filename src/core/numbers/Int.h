#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace W_SDKInt {

class Float;

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

// A whole number of any size, held as decimal text. It does not check that a text is a number.
class Int {
 public:
  static const Int Zero;

  Int() = default;
  Int(const TextLike auto& text) : Body(Trim(text)) {}
  Int(std::integral auto number) : Body(std::to_string(number)) {}

  // The normal form: no white space, plus sign or leading zeros, and no "-0".
  static std::string Trim(std::string_view text);
  void Trim() { Body = Trim(Body); }

  operator std::string() const { return Body; }
  const std::string& ToString() const { return Body; }
  Float ToFloat() const;

  // These two leave out the sign. Digit 0 is the most significant.
  int Length() const { return Unsigned().size(); }
  int operator[](int index) const { return Unsigned().at(index) - '0'; }
  // Zero counts as positive.
  bool IsPositive() const;
  Int Absolute() const { return Unsigned(); }

  // -1, 0 or 1.
  int CompareTo(const Int& other) const;
  // Of the object's identity; == compares values.
  bool Equals(const Int& other) const { return this == &other; }
  size_t GetHashCode() const { return std::hash<const Int*>()(this); }

  std::string Body = "0";

 protected:
  std::string Unsigned() const;
};

Int operator+(const Int& left, const Int& right);
Int operator-(const Int& left, const Int& right);
Int operator*(const Int& left, const Int& right);
// The quotient is cut toward zero, so the remainder has the dividend's sign. A divisor of zero
// throws std::domain_error.
Int operator/(const Int& left, const Int& right);
Int operator%(const Int& left, const Int& right);
std::strong_ordering operator<=>(const Int& left, const Int& right);
bool operator==(const Int& left, const Int& right);

// With a text, + joins rather than adds.
std::string operator+(const TextLike auto& text, const std::same_as<Int> auto& number) {
  return std::string(text) + number.Body;
}
std::string operator+(const std::same_as<Int> auto& number, const TextLike auto& text) {
  return number.Body + std::string(text);
}

}  // namespace W_SDKInt
