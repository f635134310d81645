#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/controls/Scroller.h"
#include "ui/table/ITableViewDataSource.h"
#include "ui/table/TableMetrics.h"
#include "ui/table/TableViewCell.h"

// A scrolling list that shows any number of rows with the few cells that fit its viewport. It sits
// beside a Scroller. An `alignment` is a row's place in the viewport: 0 at its head, 1 at its tail.
class TableView : public Component {
 public:
  void Awake() override;

  // Call it once `dataSource` is set, and whenever the rows change. The position is kept.
  void ReloadData();
  // Each takes up new sizes; Refresh also fills the visible cells again.
  virtual void Relayout() { Rebuild(false); }
  virtual void Refresh() { Rebuild(true); }

  virtual void JumpTo(int itemIndex, float alignment);
  virtual void ScrollTo(int index, float duration, float alignment,
                        std::function<void()> onComplete);
  virtual void ScrollTo(int index, float duration, Ease ease, float alignment,
                        std::function<void()> onComplete);
  // Whether the rows are more than the viewport holds.
  virtual bool Scrollable() const { return metrics_.MaxPosition() > 0; }

  // Null when no cell has that row.
  TableViewCell* GetCellByIndex(int index) const;
  const std::vector<Ref<TableViewCell>>& GetAllCell() const { return pool_; }
  Node* cellContent() const { return cellContainer; }
  void SetCellContent(Node* container) { cellContainer = container; }
  ::Scroller* Scroller() const;
  ScrollDirection GetScrollDirection() const { return Scroller()->scrollDirection; }
  // In canvas units: the length over which cells are laid out, and one reuse margin.
  std::pair<float, float> CalculateScrollSize() const;

  Ref<Node> cellContainer;  // The cells are placed around its middle.
  Ref<Node> cellTemplate;   // Carries a TableViewCell. It is copied and never shown itself.
  // In canvas units, along the scroll axis.
  float cellSize = 100, spacing = 10, paddingHead = 0, paddingTail = 0;
  float reuseCellMarginCount = 0;  // Rows that stay laid out beyond each end of the viewport.
  bool loop = false;               // Whether the rows repeat.
  ITableViewDataSource* dataSource = nullptr;  // Must outlive the table's use.

  SCENE_FIELDS(cellContainer, cellTemplate, cellSize, spacing, paddingHead, paddingTail,
               reuseCellMarginCount, loop);

 protected:
  virtual void Initialize();
  // `position` is a view position (see TableMetrics).
  virtual void UpdatePosition(float position) { UpdatePosition(position, false); }
  void UpdatePosition(float position, bool forceRefresh);
  // Puts right, with an error, those settings of the scroller that a table cannot work with.
  virtual void OnValidate();

 private:
  void Measure();
  void Rebuild(bool forceRefresh);
  void RefreshScroller();
  void OnScrollerValueChanged(float position);
  void UpdateScrollbarSize(float length);
  void ShrinkScrollbar(float offset);
  void GrowPool(size_t size);
  void PlaceCells(int firstRow, float firstPosition, bool forceRefresh);

  TableMetrics metrics_;
  std::vector<Ref<TableViewCell>> pool_;
  mutable Ref<::Scroller> cachedScroller_;
  float currentPosition_ = 0;
  bool initialized_ = false;
  bool isFirstReload_ = true;
};
