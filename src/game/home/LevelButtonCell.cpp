/*
 * Spreads a row's levels over the cell's buttons, converting the table's text IDs to numbers.
 */
#include "game/home/LevelButtonCell.h"

#include "core/extensions/Conversions.h"

REGISTER_COMPONENT(LevelButtonCell);

void LevelButtonCell::SetData(std::span<const LevelCfgItem> row) {
  for (size_t slot = 0; slot < m_Items.size(); ++slot) {
    LevelButton* button = m_Items[slot];
    // Cells are reused, so a button hidden for a short row must be shown again for a full one.
    button->SetActive(slot < row.size());
    if (slot < row.size()) button->SetID(CommonExtensions::ToInt(row[slot].ID));
  }
}
