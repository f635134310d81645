/*
 * Checks the system language and reads numbers and colours from text, with a fixed fallback value
 * where the text cannot be read. Colours first pass through LongColorForm, which lowers their
 * case, spells out short hex and swaps the names in its table for hex, before Color::Parse sees
 * them.
 */
#include "core/text/TextTools.h"

#include <cctype>
#include <string>

#include "core/text/NumberText.h"
#include "engine/host/Application.h"

namespace W_SDK::Tools {
namespace {

// The HTML names that Color::Parse does not know.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#00FFFF"},      {"blue", "#0000FF"},    {"brown", "#A52A2A"},   {"cyan", "#00FFFF"},
    {"darkblue", "#00008B"},  {"fuchsia", "#FF00FF"}, {"gray", "#808080"},    {"grey", "#808080"},
    {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},    {"magenta", "#FF00FF"}, {"maroon", "#800000"},
    {"navy", "#000080"},      {"olive", "#808000"},   {"orange", "#FFA500"},  {"purple", "#800080"},
    {"silver", "#C0C0C0"},    {"teal", "#008080"}};

// Rewrites any HTML colour in a notation that Color::Parse reads.
std::string LongColorForm(std::string_view text) {
  // "#F80" becomes "#ff8800" and "#F80C" becomes "#ff8800cc". The "#" stays single because the
  // form is still empty when it is added.
  const bool isShortHex = text.starts_with('#') && (text.size() == 4 || text.size() == 5);
  std::string form;
  for (const unsigned char letter : text) {
    form.append(isShortHex && !form.empty() ? 2 : 1, std::tolower(letter));
  }
  for (const auto& [name, hex] : kColorNames) {
    if (name == form) return std::string(hex);
  }
  // Long hex and names outside the table go on to Color::Parse in lower case.
  return form;
}

}  // namespace

bool IsChinese() {
  using enum SystemLanguage;
  const SystemLanguage language = Application::Language();
  return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

int Str2Int(std::string_view text) { return NumberText::ParseInt(text).value_or(0); }

Color GetColorHex(std::string_view text) {
  return Color::Parse(LongColorForm(text)).value_or(Color{0, 0, 0, 0});
}

}  // namespace W_SDK::Tools
