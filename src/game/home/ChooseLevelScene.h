#pragma once

#include "game/home/LevelButtonCell.h"
#include "ui/table/TableView.h"

// The level list: the level table in rows of two, with the current level kept in view.
class ChooseLevelScene : public Component, public ITableViewDataSource {
 public:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  int numberOfCellsInTableView(TableView*) override { return tableDatas.size(); }
  void setCellData(TableView* table, TableViewCell* cell) override;
  void tableCellTouched(TableView*, TableViewCell*) override {}

  // Shows the player's progress afresh.
  void OnHandleCompleteLevel();
  // Centres the current level's row, unless it is among the first three.
  void Jump();

 private:
  Ref<TableView> m_TableView;
  std::vector<LevelRow> tableDatas;  // Empty until Start.

  SCENE_FIELDS(m_TableView);
};
