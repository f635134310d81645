#include "game/home/ChooseLevelScene.h"

#include "core/events/EventDispatcherExtension.h"
#include "core/extensions/Lists.h"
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
  const LevelCfg* levels = GameMgr::Instance()->dataContains->dataLevels;
  tableDatas = CommonExtensions::_CastSplit(*levels->datas, kLevelsPerRow, true);
  m_TableView->dataSource = this;
  OnHandleCompleteLevel();
}

void ChooseLevelScene::OnDisable() {
  for (const EventID event : kProgressEvents) EventDispatcherExtension::RemoveListener(this, event);
}

void ChooseLevelScene::setCellData(TableView*, TableViewCell* cell) {
  cell->GetClass<LevelButtonCell>()->SetData(&tableDatas.at(cell->Index));
}

void ChooseLevelScene::OnHandleCompleteLevel() {
  if (tableDatas.empty()) return;
  m_TableView->ReloadData();
  Jump();
}

void ChooseLevelScene::Jump() {
  const int current = DataManager::CurrentLevel();
  if (current < kFirstLevelToCentre) return;
  const std::string id = std::to_string(current);
  int currentRow = 0;
  for (size_t row = 0; row < tableDatas.size(); ++row) {
    for (const auto& level : tableDatas[row]) {
      if (level && level->ID == id) currentRow = row;
    }
  }
  m_TableView->JumpTo(currentRow, 0.5f);
}
