#pragma once

#include <utility>

#include "engine/draw/raster/CairoCanvas.h"
#include "engine/math/Rect.h"
#include "engine/text/Markup.h"

// One shaped line of a Paragraph. Lengths are in ems from the left end of its baseline, with y up.
// Offsets are bytes of the whole text.
class TextLine {
 public:
  TextLine(struct _PangoLayoutLine* line, size_t paragraphBegin, size_t paragraphLength);

  size_t Begin() const;
  size_t End() const;
  bool IsRightToLeft() const;
  float Width() const { return width_; }
  // The box around what is drawn.
  const Rect& Ink() const { return ink_; }

  // The edge at which the character at `offset` begins.
  float CaretX(size_t offset) const;
  size_t OffsetAt(float x) const;
  // The left and right ends of those characters from `begin` up to `end` that are on this line.
  std::pair<float, float> Span(size_t begin, size_t end) const;

  // The canvas has its origin at the left end of the baseline and one unit to the em.
  void Draw(CairoCanvas& canvas, const Markup& colors) const;

 private:
  int IndexOf(size_t offset) const;
  float EdgeX(int index, bool trailing) const;

  struct _PangoLayoutLine* line_;
  size_t paragraphBegin_, paragraphLength_;
  float width_;
  Rect ink_;
};
