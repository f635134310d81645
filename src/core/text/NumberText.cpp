#include "core/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace NumberText {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, but does take "inf" and "nan".
  const bool hasSign = text.starts_with('+') || text.starts_with('-');
  if (text.find_first_of("0123456789.") != (hasSign ? 1 : 0)) return std::nullopt;
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return Parse<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  std::string plain(text);
  const size_t wholeEnd = std::min(plain.find_first_of(".eE"), plain.size());
  const size_t wholeBegin = std::min(plain.find_first_of("0123456789"), wholeEnd);
  const auto end = plain.begin() + wholeEnd;
  plain.erase(std::remove(plain.begin() + wholeBegin, end, ','), end);
  return Parse<float>(plain);
}

}  // namespace NumberText
