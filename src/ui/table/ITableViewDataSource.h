#pragma once

class TableView;
class TableViewCell;

// The owner of a table's rows.
class ITableViewDataSource {
 public:
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
  // Fills the cell for the row `cell->Index`.
  virtual void setCellData(TableView* table, TableViewCell* cell) = 0;
  virtual int numberOfCellsInTableView(TableView* table) = 0;

 protected:
  ~ITableViewDataSource() = default;
};
