#include "engine/text/Paragraph.h"

#include <pango/pango.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Owned.h"
#include "engine/text/Fonts.h"
#include "engine/text/Phrases.h"

namespace {

constexpr float kWidestWrap = 10000;  // In ems; Pango's integers overflow not far beyond.
// In Pango's units, so that rounding does not wrap a text that is given exactly its own width.
constexpr int kWrapSlack = 16;
// In Pango's units: how closely the narrowest width is sought.
constexpr int kEvenness = Fonts::kShapingSize * PANGO_SCALE / 4;

// `phrases` are views into `text`.
void KeepWhole(PangoLayout* layout, std::string_view text, const Phrases::List& phrases) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
  for (const std::string_view phrase : phrases) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = phrase.data() - text.data();
    whole->end_index = whole->start_index + phrase.size();
    pango_attr_list_insert(attributes.get(), whole);
  }
  pango_layout_set_attributes(layout, attributes.get());
}

bool IsTooWide(PangoLayout* layout) {
  int width = 0;
  pango_layout_get_size(layout, &width, nullptr);
  return width > pango_layout_get_width(layout);
}

}  // namespace

void Paragraph::Release::operator()(PangoLayout* layout) const { g_object_unref(layout); }

Paragraph::Paragraph(std::string text, size_t begin, float wrapWidth, const std::string& language)
    : text_(std::move(text)),
      begin_(begin),
      layout_(pango_layout_new(Fonts::ContextFor(language))) {
  PangoLayout* layout = layout_.get();
  pango_layout_set_text(layout, text_.data(), text_.size());
  if (!(wrapWidth > 0)) return;
  const float width = std::min(wrapWidth, kWidestWrap) * Fonts::kShapingSize * PANGO_SCALE;
  pango_layout_set_width(layout, std::lround(width) + kWrapSlack);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  const Phrases::List koreanWords = Phrases::KoreanWords(text_);
  KeepWhole(layout, text_, koreanWords);
  splitsKoreanWord_ = !koreanWords.empty() && IsTooWide(layout);
  if (splitsKoreanWord_) KeepWhole(layout, text_, {});
}

int Paragraph::LineCount() const { return pango_layout_get_line_count(layout_.get()); }

bool Paragraph::SplitsAWord() const {
  if (splitsKoreanWord_) return true;
  int count = 0;
  const PangoLogAttr* characters = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
  const char* text = pango_layout_get_text(layout_.get());
  for (GSList* rest = pango_layout_get_lines_readonly(layout_.get())->next; rest;
       rest = rest->next) {
    const int start = static_cast<PangoLayoutLine*>(rest->data)->start_index;
    if (!characters[g_utf8_pointer_to_offset(text, text + start)].is_line_break) return true;
  }
  return false;
}

bool Paragraph::LacksGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout_.get()); }

bool Paragraph::FitsIn(int lineCount) const {
  return LineCount() <= lineCount && !IsTooWide(layout_.get()) && !SplitsAWord();
}

void Paragraph::EvenOut() {
  PangoLayout* layout = layout_.get();
  const int lineCount = LineCount();
  if (lineCount < 2 || SplitsAWord()) return;
  // The best places to break come first. The last rule is the one that the lines were counted by.
  for (const auto rule : {Phrases::Clauses, Phrases::Words, Phrases::KoreanWords}) {
    KeepWhole(layout, text_, rule(text_));
    if (FitsIn(lineCount)) break;
  }
  int wide = pango_layout_get_width(layout);
  for (int narrow = 0; wide - narrow > kEvenness;) {
    const int middle = (narrow + wide) / 2;
    pango_layout_set_width(layout, middle);
    (FitsIn(lineCount) ? wide : narrow) = middle;
  }
  pango_layout_set_width(layout, wide);
}

void Paragraph::CutOff(int lineCount) {
  // Pango adds an ellipsis only where it cuts; this one shows when only later paragraphs are lost.
  pango_layout_set_text(layout_.get(), (text_ + "…").c_str(), -1);
  pango_layout_set_height(layout_.get(), -lineCount);
  pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
}

std::vector<TextLine> Paragraph::Lines() const {
  std::vector<TextLine> lines;
  for (GSList* rest = pango_layout_get_lines_readonly(layout_.get()); rest; rest = rest->next) {
    lines.emplace_back(static_cast<PangoLayoutLine*>(rest->data), begin_, text_.size());
  }
  return lines;
}
