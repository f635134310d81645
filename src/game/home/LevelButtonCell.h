#pragma once

#include <span>
#include <vector>

#include "config/tables/LevelCfg.h"
#include "game/home/LevelButton.h"
#include "ui/table/TableViewCell.h"

// One row of the level list.
class LevelButtonCell : public TableViewCell {
 public:
  // The last row may hold fewer levels than the cell has slots: the others are hidden.
  void SetData(std::span<const LevelCfgItem> row);

 private:
  std::vector<Ref<LevelButton>> m_Items;  // One for each slot.

  SCENE_FIELDS(m_Items);
};
