/*
 * Feeds the table view with rows cut from the level table and reloads it when progress is
 * announced or the list is shown again. The table view asks for the number of rows, then has its
 * cells filled through `setCellData`. `levels_` is a view into the table held by `GameMgr`, so
 * that table must stay in place while the list exists.
 */
#include "game/home/ChooseLevelScene.h"

#include <algorithm>
#include <stdexcept>

#include "core/events/EventDispatcherExtension.h"
#include "game/data/DataManager.h"
#include "game/start/GameMgr.h"

REGISTER_COMPONENT(ChooseLevelScene);

namespace {

constexpr int kLevelsPerRow = 2;
constexpr int kFirstLevelToCentre = 7;
constexpr EventID kProgressEvents[] = {EventID::COMPLETE_LEVEL, EventID::GO_SELECT_LEVEL};

}  // namespace

void ChooseLevelScene::OnEnable() {
  for (const EventID event : kProgressEvents) {
    EventDispatcherExtension::RegisterListener(this, event, [this] { OnHandleCompleteLevel(); });
  }
  // Levels may have been played while it was hidden.
  OnHandleCompleteLevel();
}

void ChooseLevelScene::Start() {
  levels_ = *GameMgr::Instance()->dataContains->dataLevels->datas;
  m_TableView->dataSource = this;
  // The first `OnEnable` comes before `Start` and finds `levels_` empty, so the first filling
  // happens here.
  OnHandleCompleteLevel();
}

// A hidden list need not follow progress, since `OnEnable` catches up.
void ChooseLevelScene::OnDisable() {
  for (const EventID event : kProgressEvents) EventDispatcherExtension::RemoveListener(this, event);
}

int ChooseLevelScene::numberOfCellsInTableView(TableView*) {
  // Rounds up so that an odd last level gets a row: 7 levels give (7 + 1) / 2 = 4 rows.
  return (levels_.size() + kLevelsPerRow - 1) / kLevelsPerRow;
}

std::span<const LevelCfgItem> ChooseLevelScene::Row(int index) const {
  const size_t first = size_t(index) * kLevelsPerRow;
  if (first >= levels_.size()) throw std::out_of_range("the level list has no such row");
  // The last row may be short: of 7 levels, row 3 starts at index 6 and holds min(2, 1) = 1 level.
  return levels_.subspan(first, std::min<size_t>(kLevelsPerRow, levels_.size() - first));
}

void ChooseLevelScene::setCellData(TableView*, TableViewCell* cell) {
  cell->GetClass<LevelButtonCell>()->SetData(Row(cell->Index));
}

void ChooseLevelScene::OnHandleCompleteLevel() {
  if (levels_.empty()) return;
  m_TableView->ReloadData();
  Jump();
}

void ChooseLevelScene::Jump() {
  const int current = DataManager::CurrentLevel();
  // Levels 1 to 6 fill the first three rows, so there the list is left where it is.
  if (current < kFirstLevelToCentre) return;
  const auto level = std::ranges::find(levels_, std::to_string(current), &LevelCfgItem::ID);
  // The row comes from the level's place in the table, not from its number: index 6 gives row 3. A
  // level missing from the table leads to row 0.
  const int row = level == levels_.end() ? 0 : (level - levels_.begin()) / kLevelsPerRow;
  m_TableView->JumpTo(row, 0.5f);
}
