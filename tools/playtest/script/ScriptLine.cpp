/*
 * Splits a script line into a command and its arguments, and reads words as numbers within limits.
 */
#include "tools/playtest/script/ScriptLine.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(kBlanks);
  if (begin == text.npos) return {};
  return text.substr(begin, text.find_last_not_of(kBlanks) + 1 - begin);
}

std::string_view WithoutComment(std::string_view line) {
  // Only a '#' at the start or after a blank cuts the line, so "a#b" stays whole. Quotes make no
  // difference here.
  for (size_t at = line.find('#'); at != line.npos; at = line.find('#', at + 1)) {
    if (at == 0 || kBlanks.find(line[at - 1]) != kBlanks.npos) return line.substr(0, at);
  }
  return line;
}

template <class T>
T ParseWithin(std::string_view word, T min, T max, std::string_view kind) {
  T value{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // The whole word must be used up, which refuses "12px". An overflow sets the error, and a NaN
  // fails both comparisons.
  if (error == std::errc() && end == word.end() && value >= min && value <= max) return value;
  throw std::invalid_argument(
      fmt::format("expected {} from {} to {}, not '{}'", kind, min, max, word));
}

}  // namespace

std::optional<ScriptLine> ScriptLine::Parse(std::string_view line) {
  // Trimmed first, so the command starts at position 0 and its length is where the rest begins.
  const std::string text(Trimmed(WithoutComment(line)));
  std::istringstream words(text);
  ScriptLine parsed;
  if (!(words >> parsed.command)) return std::nullopt;
  parsed.rest = Trimmed(std::string_view(text).substr(parsed.command.size()));
  // std::quoted takes a word in double quotes as one argument, without its quotes, and other words
  // up to the next blank.
  for (std::string word; words >> std::quoted(word);) parsed.arguments.push_back(word);
  return parsed;
}

float ParseNumber(std::string_view word, float min, float max) {
  return ParseWithin(word, min, max, "a number");
}

int ParseWhole(std::string_view word, int min, int max) {
  return ParseWithin(word, min, max, "a whole number");
}
