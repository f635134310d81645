#include "engine/text/TextLine.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <mutex>

#include "engine/base/Owned.h"
#include "engine/base/RunState.h"
#include "engine/text/Fonts.h"

namespace {

constexpr float kUnitsPerEm = Fonts::kShapingSize * PANGO_SCALE;

// Glyphs are filled as outlines, since Cairo's glyph images sit on whole pixels, which spaces small
// text unevenly. Taking the outlines unscaled spares it a font instance for every size.
// Texts are drawn on several threads at once, and Pango's fonts are not to be used by two at a
// time. Only the tracing of outlines waits for it; their filling, the costly part, does not.
struct GlyphTracing {
  std::mutex lock;
};

Owned<cairo_path_t, cairo_path_destroy> Outlines(PangoFont* font, PangoGlyphString glyphs,
                                                 int left) {
  const std::lock_guard lock(RunState<GlyphTracing>().lock);
  // Cairo drops glyphs that lie far outside their surface, so they are traced on a boundless one.
  const Owned<cairo_surface_t, cairo_surface_destroy> boundless(
      cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Owned<cairo_t, cairo_destroy> tracer(cairo_create(boundless.get()));
  cairo_move_to(tracer.get(), pango_units_to_double(left), 0);
  pango_cairo_glyph_string_path(tracer.get(), font, &glyphs);
  return Owned<cairo_path_t, cairo_path_destroy>(cairo_copy_path(tracer.get()));
}

void FillGlyphs(CairoCanvas& canvas, PangoFont* font, PangoGlyphString glyphs, int left) {
  const auto outlines = Outlines(font, glyphs, left);
  cairo_append_path(canvas, outlines.get());
  cairo_fill(canvas);
}

}  // namespace

TextLine::TextLine(PangoLayoutLine* line, size_t paragraphBegin, size_t paragraphLength)
    : line_(line), paragraphBegin_(paragraphBegin), paragraphLength_(paragraphLength) {
  PangoRectangle ink, logical;
  pango_layout_line_get_extents(line, &ink, &logical);
  width_ = logical.width / kUnitsPerEm;
  ink_ = {Vec2(ink.x, -ink.y - ink.height) / kUnitsPerEm,
          Vec2(ink.x + ink.width, -ink.y) / kUnitsPerEm};
}

size_t TextLine::Begin() const {
  return paragraphBegin_ + std::min<size_t>(line_->start_index, paragraphLength_);
}

size_t TextLine::End() const {
  return paragraphBegin_ + std::min<size_t>(line_->start_index + line_->length, paragraphLength_);
}

bool TextLine::IsRightToLeft() const { return line_->resolved_dir == PANGO_DIRECTION_RTL; }

// The nearest start of a character on this line, as Pango counts.
int TextLine::IndexOf(size_t offset) const {
  const char* text = pango_layout_get_text(line_->layout);
  int index = std::clamp(offset, Begin(), End()) - paragraphBegin_;
  while ((text[index] & 0xC0) == 0x80) --index;
  return index;
}

float TextLine::EdgeX(int index, bool trailing) const {
  int x = 0;
  pango_layout_line_index_to_x(line_, index, trailing, &x);
  return x / kUnitsPerEm;
}

float TextLine::CaretX(size_t offset) const {
  if (Begin() == End()) return 0;
  return offset < End() ? EdgeX(IndexOf(offset), false) : EdgeX(IndexOf(End() - 1), true);
}

size_t TextLine::OffsetAt(float x) const {
  int index = 0, charactersAfter = 0;
  pango_layout_line_x_to_index(line_, std::clamp(x, -1.f, width_ + 1) * kUnitsPerEm, &index,
                               &charactersAfter);
  const char* text = pango_layout_get_text(line_->layout);
  const size_t offset = g_utf8_offset_to_pointer(text + index, charactersAfter) - text;
  return std::min(paragraphBegin_ + offset, End());
}

std::pair<float, float> TextLine::Span(size_t begin, size_t end) const {
  float left = CaretX(begin), right = left;
  for (size_t offset = begin; offset < std::min(end, End()); ++offset) {
    for (const bool trailing : {false, true}) {
      const float x = EdgeX(IndexOf(offset), trailing);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, right};
}

void TextLine::Draw(CairoCanvas& canvas, const Markup& colors) const {
  cairo_save(canvas);
  cairo_scale(canvas, 1 / Fonts::kShapingSize, 1 / Fonts::kShapingSize);
  int left = 0;
  for (GSList* rest = line_->runs; rest; rest = rest->next) {
    const auto& run = *static_cast<PangoGlyphItem*>(rest->data);
    const auto colorOf = [&](int glyph) {
      return colors.ColorAt(paragraphBegin_ + run.item->offset + run.glyphs->log_clusters[glyph]);
    };
    // Neighbours of one colour are filled together, or a seam would show where letters join.
    for (int first = 0, end = 0; first < run.glyphs->num_glyphs; first = end) {
      while (end < run.glyphs->num_glyphs && colorOf(end) == colorOf(first)) ++end;
      PangoGlyphString glyphs{.num_glyphs = end - first,
                              .glyphs = run.glyphs->glyphs + first,
                              .log_clusters = run.glyphs->log_clusters + first};
      canvas.SetColor(colorOf(first));
      FillGlyphs(canvas, run.item->analysis.font, glyphs, left);
      left += pango_glyph_string_get_width(&glyphs);
    }
  }
  cairo_restore(canvas);
}
