/*
 * Places a cell along the table's scroll axis and passes its clicks to the data source.
 */
#include "ui/table/TableViewCell.h"

#include "ui/table/TableView.h"

REGISTER_COMPONENT(TableViewCell);

void TableViewCell::UpdatePosition(float position) {
  const auto [scrollSize, margin] = tableView->CalculateScrollSize();
  // The first value leaves out the reuse margins. The second is the distance from the middle: a
  // span of 400 at 0.25 gives 400 * 0.25 = 100.
  UpdatePosition((scrollSize * position - margin) / (scrollSize - 2 * margin),
                 scrollSize * (0.5f - position));
}

void TableViewCell::UpdatePosition(float, float localPosition) {
  const bool isHorizontal = tableView->GetScrollDirection() == ScrollDirection::Horizontal;
  // The first row lies to the left or at the top, hence the minus for x only.
  SetLocalPosition(isHorizontal ? Vec2(-localPosition, 0) : Vec2(0, localPosition));
}

void TableViewCell::OnCellClick() { tableView->dataSource->tableCellTouched(tableView, this); }
