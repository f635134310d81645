/*
 * Separates a text from its colour tags in one pass. Parse keeps a stack of open colours, which
 * ReadTag pushes to and pops from, and notes a new span at each tag; bytes that begin no tag are
 * copied as they are. Span offsets count bytes of the text without tags, and ColorAt searches
 * them.
 */
#include "engine/text/Markup.h"

#include <glib.h>

#include <algorithm>

#include "engine/base/Owned.h"

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Applies the tag that `rest` starts with to the open colours. Returns its length, 0 for none.
size_t ReadTag(std::string_view rest, std::vector<Color>& open) {
  // The bottom colour is the style's own and is never popped, so a closing tag with nothing open
  // stays as text.
  if (rest.starts_with(kClose) && open.size() > 1) {
    open.pop_back();
    return kClose.size();
  }
  if (!rest.starts_with(kOpen)) return 0;
  const size_t end = rest.find('>');
  if (end == rest.npos) return 0;
  const auto color = Color::Parse(rest.substr(kOpen.size(), end - kOpen.size()));
  if (!color) return 0;
  // The alpha is multiplied by the style's, not by the enclosing span's: 0.5 in a text of 0.5
  // gives 0.25 at any depth.
  open.push_back(color->WithAlpha(color->a * open.front().a));  // A span fades with its text.
  return end + 1;
}

}  // namespace

Markup Markup::Parse(const std::string& source, const TextStyle& style) {
  const Owned<char, g_free> valid(g_utf8_make_valid(source.data(), source.size()));
  Markup markup{.spans = {{0, style.color}}};
  std::vector<Color> open{style.color};
  for (std::string_view rest = valid.get(); !rest.empty();) {
    if (const size_t length = style.richText ? ReadTag(rest, open) : 0) {
      markup.spans.push_back({markup.text.size(), open.back()});
      rest.remove_prefix(length);
    } else {
      markup.text += rest.front();
      rest.remove_prefix(1);
    }
  }
  return markup;
}

// Tags side by side leave several spans with one begin, and the last of them holds: with begins 0,
// 1, 1, 2, offset 1 gets the third.
const Color& Markup::ColorAt(size_t offset) const {
  return std::prev(std::ranges::upper_bound(spans, offset, {}, &ColorSpan::begin))->color;
}
