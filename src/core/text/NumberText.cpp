#include "core/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/text/Utf8.h"

namespace NumberText {
namespace {

// The zeros of the other scripts that the game's languages are typed in: Arabic, Persian, Thai
// and the full-width digits of Chinese and Japanese input methods. Each runs on to its nine.
constexpr char32_t kOtherZeros[] = {U'\u0660', U'\u06F0', U'\u0E50', U'\uFF10'};

// The code point that begins at `offset`, which UTF-8 writes in 1 to 4 bytes.
char32_t CodePointAt(std::string_view text, size_t offset, size_t end) {
  const auto byte = [&](size_t index) { return char32_t(uint8_t(text[index])); };
  const size_t length = end - offset;
  constexpr char32_t kLeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t point = byte(offset) & kLeadMasks[std::min<size_t>(length, 4)];
  for (size_t index = offset + 1; index < end; ++index) point = point << 6 | (byte(index) & 0x3F);
  return point;
}

std::string WithAsciiDigits(std::string_view text) {
  std::string plain;
  for (size_t offset = 0; offset < text.size();) {
    const size_t end = Utf8::Next(text, offset);
    const char32_t point = CodePointAt(text, offset, end);
    const auto zero = std::ranges::find_if(
        kOtherZeros, [&](char32_t other) { return point >= other && point <= other + 9; });
    if (zero == std::end(kOtherZeros)) {
      plain.append(text.substr(offset, end - offset));
    } else {
      plain += char('0' + (point - *zero));
    }
    offset = end;
  }
  return plain;
}

template <class T>
std::optional<T> Parse(std::string_view typed) {
  const std::string plain = WithAsciiDigits(typed);
  std::string_view text = Trim(plain);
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
  std::string plain = WithAsciiDigits(text);
  const size_t wholeEnd = std::min(plain.find_first_of(".eE"), plain.size());
  const size_t wholeBegin = std::min(plain.find_first_of("0123456789"), wholeEnd);
  const auto end = plain.begin() + wholeEnd;
  plain.erase(std::remove(plain.begin() + wholeBegin, end, ','), end);
  return Parse<float>(plain);
}

}  // namespace NumberText
