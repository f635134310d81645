/*
 * Splits a text into paragraphs, gathers their lines in one flat list and works out where each
 * lies in the block. The constructor does it all, breaking before measuring, and the other methods
 * only read the result. Lines measure themselves in ems, so their lengths are multiplied by the
 * font size here.
 */
#include "engine/text/ShapedText.h"

#include <cairo.h>
#include <pango/pango.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/raster/Polygon.h"

namespace {

// In ems. The baseline lies where capitals, digits and Han characters are centred in the line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineDepth = .975f;

// Keeps the font size and line spacing above zero, as both become divisors, and makes up for
// rounding in LineLimit().
constexpr float kTiny = .001f;

}  // namespace

ShapedText::ShapedText(const std::string& text, const TextStyle& style, const std::string& language)
    : style_(style), markup_(Markup::Parse(text, style)) {
  style_.fontSize = std::max(kTiny, style.fontSize);
  BreakIntoLines(language);
  Measure();
}

float ShapedText::LineHeight() const { return kLineHeight * style_.fontSize; }

float ShapedText::LineStep() const { return LineHeight() * std::max(kTiny, style_.lineSpacing); }

// The first line shows however little room there is.
float ShapedText::LineLimit() const {
  if (!(style_.maxHeight > 0)) return INFINITY;
  // At a line height and step of 50, a height of 160 gives 1 + floor(2.2) = 3 lines.
  return 1 + std::max(0.f, std::floor((style_.maxHeight - LineHeight()) / LineStep() + kTiny));
}

void ShapedText::BreakIntoLines(const std::string& language) {
  const std::string& text = markup_.text;
  for (size_t begin = 0;;) {
    int length = 0, next = 0;
    pango_find_paragraph_boundary(text.data() + begin, text.size() - begin, &length, &next);
    // After a final newline the two still differ, so one more, empty paragraph follows.
    const bool isLast = length == next;
    Paragraph& paragraph = paragraphs_.emplace_back(text.substr(begin, length), begin,
                                                    style_.wrapWidth / style_.fontSize, language);
    const float room = LineLimit() - lines_.size();
    // Text that follows needs a line too. With room for 2, a paragraph of 2 lines fits if it is
    // the last, but is cut if more comes, as 3 > 2.
    const bool isCut = paragraph.LineCount() + (isLast ? 0 : 1) > room;
    overflows_ = overflows_ || isCut || paragraph.SplitsAWord();
    if (isCut) {
      paragraph.CutOff(room);
    } else if (style_.align == TextAlign::Center) {
      paragraph.EvenOut();
    }
    for (const TextLine& line : paragraph.Lines()) lines_.push_back(line);
    if (isLast || isCut) return;
    begin += next;
  }
}

// The size comes first, since BaselineOf() takes indents from size_.x.
void ShapedText::Measure() {
  for (const TextLine& line : lines_) size_.x = std::max(size_.x, line.Width() * style_.fontSize);
  size_.y = LineHeight() + (lines_.size() - 1) * LineStep();
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].Ink().IsEmpty()) continue;
    const Rect ink = Affine::From(BaselineOf(i), 0, Vec2(style_.fontSize)).Bounds(lines_[i].Ink());
    ink_ = ink_.IsEmpty() ? ink : Enclosing(ink_, ink);
  }
}

Vec2 ShapedText::BaselineOf(size_t line) const {
  const float spare = size_.x - lines_[line].Width() * style_.fontSize;
  // Within the block, lines that are to begin together do so on the right if they run leftwards.
  const bool flushLeft = style_.align == TextAlign::Left && !lines_[line].IsRightToLeft();
  // In a block 200 wide, a line of 120 is indented by 40 if centred and by 80 if flush right.
  const float indent = style_.align == TextAlign::Center ? spare / 2 : flushLeft ? 0 : spare;
  return {indent, -(line * LineStep() + kBaselineDepth * style_.fontSize)};
}

size_t ShapedText::LineAt(size_t offset) const {
  // The last line that begins at or before the offset, so an offset where two lines meet belongs
  // to the later one.
  return std::ranges::upper_bound(lines_, offset, {}, &TextLine::Begin) - lines_.begin() - 1;
}

Rect ShapedText::BoxOn(size_t line, std::pair<float, float> span) const {
  const float indent = BaselineOf(line).x, top = -(line * LineStep());
  return {{indent + span.first * style_.fontSize, top - LineHeight()},
          {indent + span.second * style_.fontSize, top}};
}

Rect ShapedText::CaretAt(size_t offset) const { return BoundsOf(offset, offset); }

Rect ShapedText::BoundsOf(size_t begin, size_t end) const {
  const size_t line = LineAt(begin);
  return BoxOn(line, lines_[line].Span(begin, end));
}

size_t ShapedText::OffsetAt(Vec2 point) const {
  // Rounds to the line whose middle is nearest. With height and step 50, y = -120 gives 95 / 50 =
  // 1.9, the third line.
  const float nearest = std::round((-point.y - LineHeight() / 2) / LineStep());
  const size_t line = std::min(std::max(0.f, nearest), lines_.size() - 1.f);
  return lines_[line].OffsetAt((point.x - BaselineOf(line).x) / style_.fontSize);
}

bool ShapedText::LacksGlyphs() const {
  return std::ranges::any_of(paragraphs_, &Paragraph::LacksGlyphs);
}

void ShapedText::Draw(CairoCanvas& canvas) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Vec2 baseline = BaselineOf(i);
    cairo_save(canvas);
    // Cairo's y runs down, so the baseline's sign is turned.
    cairo_translate(canvas, baseline.x, -baseline.y);
    cairo_scale(canvas, style_.fontSize, style_.fontSize);
    lines_[i].Draw(canvas, markup_);
    cairo_restore(canvas);
  }
}
