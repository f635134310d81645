#pragma once

#include <optional>
#include <vector>

#include "config/tables/LevelCfg.h"
#include "game/home/LevelButton.h"
#include "ui/table/TableViewCell.h"

// The last row may end in empty slots.
using LevelRow = std::vector<std::optional<LevelCfgItem>>;

// One row of the level list.
class LevelButtonCell : public TableViewCell {
 public:
  void SetData(const LevelRow* row);

 private:
  std::vector<Ref<LevelButton>> m_Items;  // One for each slot.

  SCENE_FIELDS(m_Items);
};
