/*
 * Scrolls a long list by moving a small pool of cells and refilling those that change rows.
 * ReloadData takes the row count from the data source and rebuilds: it measures, brings the
 * scroller into line, then places the cells. After that the scroller leads: each value it reports
 * is turned into a view position, from which the first row, the pool size and the places of the
 * cells follow. All of this reads `metrics_`, so a change of rows or sizes has no effect until the
 * next Measure.
 */
#include "ui/table/TableView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/templates/Template.h"

REGISTER_COMPONENT(TableView);

void TableView::Awake() {
  cellTemplate->SetActive(false);
  OnValidate();
}

Scroller* TableView::Scroller() const {
  if (!cachedScroller_) cachedScroller_ = node()->Get<::Scroller>();
  if (!cachedScroller_) throw std::logic_error("the table '" + Name() + "' needs a Scroller");
  return cachedScroller_;
}

void TableView::OnValidate() {
  Measure();
  if (std::exchange(Scroller()->snap, false)) Debug::Error("TableView does not support snapping");
  if (Scroller()->movementType == MovementType::Unrestricted) {
    Scroller()->movementType = MovementType::Elastic;
    Debug::Error("TableView does not support unrestricted movement");
  }
}

void TableView::Initialize() {
  // Initialize may be called again, but a second listener would handle each scroller value twice.
  if (std::exchange(initialized_, true)) return;
  Measure();
  Scroller()->onValueChanged.AddListener(this, [this](float to) { OnScrollerValueChanged(to); });
}

void TableView::Measure() {
  // Without a data source there are 0 rows, so PlaceCells hides its cells before it would call the
  // source.
  metrics_ = {.rows = dataSource ? dataSource->numberOfCellsInTableView(this) : 0,
              .marginRows = reuseCellMarginCount,
              .viewportSize = Scroller()->ViewportSize(),
              .cellSize = cellSize,
              .spacing = spacing,
              .paddingHead = paddingHead,
              .paddingTail = paddingTail};
}

std::pair<float, float> TableView::CalculateScrollSize() const {
  return {metrics_.ScrollSize(), metrics_.ReuseMargin()};
}

void TableView::ReloadData() {
  if (!dataSource) return Debug::Error("==还未给TableView设置 dataSource");
  Scroller()->totalCount = dataSource->numberOfCellsInTableView(this);
  Refresh();
  Relayout();
  // Scroller position 0 stands for view position -HeadSpace, so the first load starts with the
  // head padding in view. Later loads keep their place.
  if (std::exchange(isFirstReload_, false)) Scroller()->SetScrollPosition(0);
}

void TableView::Rebuild(bool forceRefresh) {
  Measure();
  RefreshScroller();
  UpdatePosition(currentPosition_, forceRefresh);
}

void TableView::RefreshScroller() {
  ::Scroller* scroller = Scroller();
  const float length = metrics_.ViewportLength();
  scroller->draggable = Scrollable();
  // One viewport length as a scroller distance. The conversion adds HeadSpace, so it is taken off
  // beforehand: with 10 rows, 3 in view and no spacing or padding, 3 / 7 * 9 = 3.86.
  scroller->scrollSensitivity = metrics_.ToScrollerPosition(length - metrics_.HeadSpace());
  // The same view position has another scroller value once the rows or sizes have changed.
  scroller->SetScrollPosition(metrics_.ToScrollerPosition(currentPosition_));
  if (!scroller->scrollbar) return;
  scroller->scrollbar->SetActive(Scrollable());
  UpdateScrollbarSize(length);
}

void TableView::JumpTo(int itemIndex, float alignment) {
  // Moves only the scroller; the cells follow when it reports its new value.
  Scroller()->SetScrollPosition(metrics_.ToScrollerPosition(itemIndex, alignment));
}

void TableView::ScrollTo(int index, float duration, float alignment,
                         std::function<void()> onComplete) {
  ScrollTo(index, duration, Ease::OutCubic, alignment, std::move(onComplete));
}

void TableView::ScrollTo(int index, float duration, Ease ease, float alignment,
                         std::function<void()> onComplete) {
  Scroller()->ScrollTo(metrics_.ToScrollerPosition(index, alignment), duration, ease,
                       std::move(onComplete));
}

void TableView::OnScrollerValueChanged(float position) {
  UpdatePosition(metrics_.ToViewPosition(Scrollable() ? position : 0));
  // How far the scroller is past either end: with 10 rows, -0.5 and 9.5 both give 0.5. Between the
  // ends it is not positive.
  const float overshoot = std::max(-position, position - (metrics_.rows - 1));
  if (Scroller()->scrollbar && overshoot > 0) ShrinkScrollbar(overshoot);
}

void TableView::UpdateScrollbarSize(float length) {
  const float share = length / std::max(metrics_.ContentLength(), 1.f);
  Scroller()->scrollbar->size = Scrollable() ? std::clamp(share, 0.f, 1.f) : 1;
}

void TableView::ShrinkScrollbar(float offset) {
  // Taking off HeadSpace cancels the one inside ToViewPosition, which leaves the viewport length
  // less the overshoot in rows.
  UpdateScrollbarSize(metrics_.ViewportLength() - metrics_.HeadSpace() -
                      metrics_.ToViewPosition(offset));
}

TableViewCell* TableView::GetCellByIndex(int index) const {
  // Hidden cells keep their last Index, so the cell found may be one that is not shown.
  const auto found = std::ranges::find_if(pool_, [&](auto& cell) { return cell->Index == index; });
  return found == pool_.end() ? nullptr : found->Pointer();
}

void TableView::UpdatePosition(float position, bool forceRefresh) {
  if (!initialized_) Initialize();
  currentPosition_ = position;
  const float interval = metrics_.CellInterval();
  // The row, with its fraction, at cell position 0. At view position 2.25 with no margin and an
  // interval of 0.25 it is 1.25, so row 2 comes first, at 0.75 * 0.25 = 0.1875, and ceil(0.8125 /
  // 0.25) = 4 cells are needed.
  const float headRow = position - metrics_.ScrollOffset() / interval;
  const float firstPosition = (std::ceil(headRow) - headRow) * interval;
  GrowPool(std::ceil((1 - firstPosition) / interval));
  PlaceCells(std::ceil(headRow), firstPosition, forceRefresh);
}

void TableView::GrowPool(size_t size) {
  if (!cellTemplate->Get<TableViewCell>()) {
    throw std::logic_error("CellTemplate 没有发现 TableViewCell 组件");
  }
  // The pool never shrinks; PlaceCells hides the cells it has no use for.
  while (pool_.size() < size) {
    TableViewCell* cell = Instantiate(cellTemplate, cellContainer)->Get<TableViewCell>();
    // Set before Initialize, so that an override can use its table.
    cell->tableView = this;
    cell->Initialize();
    cell->SetVisible(false);
    pool_.push_back(cell);
  }
}

// A row keeps its cell for as long as it is in view, so scrolling fills only the rows that enter.
void TableView::PlaceCells(int firstRow, float firstPosition, bool forceRefresh) {
  for (int i = 0, count = pool_.size(); i < count; ++i) {
    // A row's cell is its number modulo the pool size. With 4 cells, rows 2 to 5 use cells 2, 3, 0
    // and 1; one row further on, only cell 2 changes, from row 2 to row 6.
    TableViewCell* cell = pool_[CircularIndex(firstRow + i, count)];
    const int row = loop ? CircularIndex(firstRow + i, metrics_.rows) : firstRow + i;
    const float position = firstPosition + i * metrics_.CellInterval();
    if (row < 0 || row >= metrics_.rows || position > 1) {
      cell->SetVisible(false);
      continue;
    }
    // A hidden cell is filled again even if its Index matches, as its row's data may have changed
    // meanwhile.
    if (forceRefresh || cell->Index != row || !cell->IsVisible()) {
      // Index must be set before setCellData, which reads it to know the row.
      cell->Index = row;
      cell->SetVisible(true);
      dataSource->setCellData(this, cell);
    }
    cell->UpdatePosition(position);
  }
}
