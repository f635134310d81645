#include "game/home/LevelButtonCell.h"

#include "core/extensions/Conversions.h"

REGISTER_COMPONENT(LevelButtonCell);

void LevelButtonCell::SetData(const LevelRow* row) {
  if (!row) return;
  for (size_t slot = 0; slot < row->size(); ++slot) {
    const std::optional<LevelCfgItem>& level = (*row)[slot];
    LevelButton* button = m_Items.at(slot);
    button->SetActive(level.has_value());
    if (level) button->SetID(CommonExtensions::ToInt(level->ID));
  }
}
