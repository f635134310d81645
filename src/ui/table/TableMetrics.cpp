/*
 * Converts between scroller positions and view positions, which differ in scale and by the head
 * padding.
 */
#include "ui/table/TableMetrics.h"

#include <algorithm>

// The floor prevents a division by a zero interval and caps the length at 99 rows.
float TableMetrics::ScrollLength() const { return 1 / std::max(CellInterval(), 0.01f) - 1; }

float TableMetrics::HeadSpace() const {
  return paddingHead == 0 ? 0 : (paddingHead - spacing / 2) / Stride();
}

float TableMetrics::ToViewPosition(float scrollerPosition) const {
  // With 10 rows, a travel of 7 and no padding, scroller position 9 becomes 9 / 9 * 7 = 7. The
  // divisor stays at 1 for a table of one row or none.
  return scrollerPosition / std::max(rows - 1, 1) * MaxPosition() - HeadSpace();
}

float TableMetrics::ToScrollerPosition(float viewPosition) const {
  const float travel = MaxPosition();
  return travel > 0 ? (viewPosition + HeadSpace()) / travel * std::max(rows - 1, 1) : 0;
}

float TableMetrics::ToScrollerPosition(float row, float alignment) const {
  const float offset = alignment * (ViewportLength() - 1) + (0.5f - alignment) * spacing / Stride();
  return ToScrollerPosition(std::clamp(row - offset, 0.f, std::max(MaxPosition(), 0.f)));
}

// The remainder of a negative number is negative in C++, hence the second step: -1 in 4 gives -1 +
// 4 = 3.
int CircularIndex(int index, int size) { return size < 1 ? 0 : (index % size + size) % size; }
