/*
 * Answers questions about a text by having Pango lay it out and reading the result. Every function
 * goes through Shape, which sets no width, so the layout wraps nothing and its break attributes
 * tell where a line could end, not where one does. Words and Graphemes share Cut and differ only
 * in the attribute that begins a piece.
 */
#include "engine/text/Characters.h"

#include <pango/pango.h>

#include "engine/base/Owned.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace Characters {
namespace {

Owned<PangoLayout, g_object_unref> Shape(const std::string& text) {
  Owned<PangoLayout, g_object_unref> layout(
      pango_layout_new(Fonts::ContextFor(TextLayout::Language())));
  const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), text.size()));
  pango_layout_set_text(layout.get(), valid.get(), -1);
  return layout;
}

// Pango gives one attribute per character, not per byte, so `attributes` steps once while `c`
// skips a whole UTF-8 sequence. The first character begins a piece whatever its attribute says,
// and an empty text gives no pieces.
std::vector<std::string> Cut(const std::string& text, bool (*beginsPiece)(const PangoLogAttr&)) {
  const auto layout = Shape(text);
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout.get(), &count);
  std::vector<std::string> pieces;
  for (const char* c = pango_layout_get_text(layout.get()); *c; ++attributes) {
    if (pieces.empty() || beginsPiece(*attributes)) pieces.emplace_back();
    const char* next = g_utf8_next_char(c);
    pieces.back().append(c, next);
    c = next;
  }
  return pieces;
}

}  // namespace

std::vector<std::string> Words(const std::string& text) {
  return Cut(text, [](const PangoLogAttr& place) -> bool { return place.is_line_break; });
}

std::vector<std::string> Graphemes(const std::string& text) {
  return Cut(text, [](const PangoLogAttr& place) -> bool { return place.is_cursor_position; });
}

bool CanShow(const std::string& text) {
  return pango_layout_get_unknown_glyphs_count(Shape(text).get()) == 0;
}

// Text without letters, such as a number, takes the context's base direction, which Fonts sets to
// left to right.
bool IsRightToLeft(const std::string& text) {
  const auto layout = Shape(text);
  return pango_layout_get_line_readonly(layout.get(), 0)->resolved_dir == PANGO_DIRECTION_RTL;
}

}  // namespace Characters
