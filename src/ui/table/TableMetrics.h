#pragma once

// The geometry of a table along its scroll axis. Three measures meet here:
// - A view position counts rows from the first row at the viewport's head.
// - A scroller position runs from 0 at one end of the travel to the last row's index at the other.
// - A cell position runs from 0 to 1 across the viewport, one row before it and the reuse margins.
struct TableMetrics {
  // From one row to the next, in canvas units and in cell positions.
  float Stride() const { return cellSize + spacing; }
  float CellInterval() const { return Stride() / ScrollSize(); }
  // The cell position of the row at the viewport's head.
  float ScrollOffset() const { return CellInterval() * (marginRows + 1); }
  // In canvas units: what the cell positions span, and one reuse margin.
  float ScrollSize() const { return viewportSize + Stride() * (1 + 2 * marginRows); }
  float ReuseMargin() const { return Stride() * marginRows; }

  // These are in rows.
  float ScrollLength() const;
  float ViewportLength() const { return ScrollLength() - 2 * marginRows; }
  float HeadSpace() const;
  float ContentLength() const { return rows + (paddingHead + paddingTail - spacing) / Stride(); }
  float MaxPosition() const { return ContentLength() - ViewportLength(); }

  float ToViewPosition(float scrollerPosition) const;
  float ToScrollerPosition(float viewPosition) const;
  // Where `row` lies at `alignment` (0: the viewport's head, 1: its tail), or as near as it can.
  float ToScrollerPosition(float row, float alignment) const;

  int rows = 0;
  float marginRows = 0;
  // In canvas units.
  float viewportSize = 0, cellSize = 0, spacing = 0, paddingHead = 0, paddingTail = 0;
};

// `index` wrapped into [0, size); 0 when there is nothing to wrap into.
int CircularIndex(int index, int size);
