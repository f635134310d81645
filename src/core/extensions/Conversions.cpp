/*
 * Parses numbers and vectors out of text and formats durations. The scalar parsers hand over to
 * NumberText and replace a failed parse by the caller's default, so bad digits do not throw.
 * ToFloat first normalises signs and currency through PlainNumber, and the vector parsers run
 * ToFloat on each piece.
 */
#include "core/extensions/Conversions.h"

#include <fmt/core.h>

#include "core/text/NumberText.h"
#include "core/text/Split.h"
#include "core/time/TimeSpan.h"

namespace CommonExtensions {
namespace {

// Rewrites a bookkeeper's "¤2", "(2)" or "2-" as a plain number.
std::string PlainNumber(std::string text) {
  constexpr std::string_view kCurrency = "¤";
  // The sign takes more than one byte in UTF-8, hence the erase by its size; only the first one
  // goes.
  if (const size_t at = text.find(kCurrency); at != text.npos) text.erase(at, kCurrency.size());
  const std::string_view number = NumberText::Trim(text);
  const auto withSign = [](char sign, std::string_view digits) {
    return fmt::format("{}{}", sign, NumberText::Trim(digits));
  };
  // "(2)" becomes "-2". Trimming the inside as well lets "( 2 )" give the same.
  if (number.starts_with('(') && number.ends_with(')')) {
    return withSign('-', number.substr(1, number.size() - 2));
  }
  if (number.ends_with('-') || number.ends_with('+')) {
    return withSign(number.back(), number.substr(0, number.size() - 1));
  }
  if (number.starts_with('-') || number.starts_with('+')) {
    return withSign(number.front(), number.substr(1));
  }
  return text;
}

template <class Vector>
Vector ToVector(std::string_view text) {
  Vector vector(0);
  if (text.empty()) return vector;
  const std::vector<std::string> pieces = SplitText(text, ',');
  // at() is what throws when pieces are missing; surplus pieces are ignored. A piece that is no
  // number becomes 0.
  for (int i = 0; i < Vector::length(); ++i) vector[i] = ToFloat(pieces.at(i));
  return vector;
}

}  // namespace

int ToInt(std::string_view fromInt, int defaultValue) {
  // Only a text with exactly one dot is cut: "12.9" gives two pieces and parses "12", while
  // "1.2.3" gives three and is parsed whole.
  const std::vector<std::string> pieces = SplitText(fromInt, '.');
  return NumberText::ParseInt(pieces.size() == 2 ? pieces[0] : fromInt).value_or(defaultValue);
}

int64_t ToLong(std::string_view fromInt, int64_t defaultValue) {
  return NumberText::ParseLong(fromInt).value_or(defaultValue);
}

float ToFloat(std::string_view fromFloat, float defaultValue) {
  return NumberText::ParseFloat(PlainNumber(std::string(fromFloat))).value_or(defaultValue);
}

Vec2 ToVector2(std::string_view pos) { return ToVector<Vec2>(pos); }
Vec3 ToVector3(std::string_view pos) { return ToVector<Vec3>(pos); }

std::string _ToDayHourMin(int second) {
  const TimeSpan span = TimeSpan::FromSeconds(second);
  // The first unit above zero decides the format, and the unit after it is shown even when zero:
  // 3600 gives "1时0分".
  if (span.Days() > 0) return fmt::format("{0}天{1}时", span.Days(), span.Hours());
  if (span.Hours() > 0) return fmt::format("{0}时{1}分", span.Hours(), span.Minutes());
  if (span.Minutes() > 0) return fmt::format("{0}分{1}秒", span.Minutes(), span.Seconds());
  return fmt::format("{0}秒", second);
}

std::string _ToMinSecond(int second) {
  return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

}  // namespace CommonExtensions
