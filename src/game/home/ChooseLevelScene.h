#pragma once

#include "game/home/LevelButtonCell.h"
#include "ui/table/TableView.h"

// The level list: the level table in rows of two, with the current level kept in view.
class ChooseLevelScene : public Component, public ITableViewDataSource {
 public:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  int numberOfCellsInTableView(TableView*) override;
  void setCellData(TableView* table, TableViewCell* cell) override;
  void tableCellTouched(TableView*, TableViewCell*) override {}

  // Shows the player's progress afresh.
  void OnHandleCompleteLevel();
  // Centres the current level's row, unless it is among the first three.
  void Jump();

 private:
  // The levels of one row of the list, read from the table only when the row is shown.
  std::span<const LevelCfgItem> Row(int index) const;

  Ref<TableView> m_TableView;
  std::span<const LevelCfgItem> levels_;  // Empty until Start.

  SCENE_FIELDS(m_TableView);
};
