/*
 * Connects a playtest to the game's managers: it prepares the settings, starts a level and reads
 * back what happened. BeforeBoot comes before the engine boots, EnterLevel after it, and
 * ResetCounts before the counts in State mean anything. The counts live in one Counts object per
 * run, which a listener for completed levels and State share.
 */
#include "tools/playtest/GameProbe.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/GameDataMgr.h"
#include "core/events/EventDispatcherExtension.h"
#include "device/Device.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/DataManager.h"
#include "game/level/WrongRightEffect.h"
#include "game/start/LogoTransition.h"
#include "game/view/GameViewMgr.h"
#include "ui/boxes/BaseScenes.h"
#include "ui/localization/Localization.h"
#include "ui/windows/PopMgr.h"

namespace GameProbe {
namespace {

// Frames that pass before EnterLevel looks up the level and the logo.
constexpr int kLoadingFrames = 5;

struct Counts : Object {
  int solved = 0;
  // The game's own total at the last reset, which State subtracts: with 3 then and 5 now, it
  // prints 2.
  int wrongBefore = 0;
};

// The number belongs to the level's name and not to its row: 9 looks for "Level_9" and returns
// whatever ID that row has. A table that is not loaded ends in the same error as an unknown level.
int RowOf(int scriptNumber) {
  const std::string name = fmt::format("Level_{}", scriptNumber);
  if (const LevelCfg* levels = GameDataMgr::LevelCfg()) {
    for (const LevelCfgItem& row : *levels->datas) {
      if (row.NAME_LEVEL == name) return std::stoi(row.ID);
    }
  }
  throw UsageError("there is no " + name);
}

// Pop-ups come before boxes, joined by commas without spaces; the text is empty when nothing is
// open.
std::string OpenScreens() {
  std::vector<std::string> names = PopMgr::Instance()->OpenPopNames();
  for (const std::string& box : BaseScenes::OpenBoxNames()) names.push_back(box);
  return fmt::format("{}", fmt::join(names, ","));
}

}  // namespace

void BeforeBoot(const PlaytestOptions& options) {
  device::Install();
  // Without the option, the stored language stays as it is.
  if (!options.language.empty()) PlayerPrefs::SetString("Language", options.language);
}

void EnterLevel(int scriptNumber, const std::function<void()>& stepFrame) {
  for (int i = 0; i < kLoadingFrames; ++i) stepFrame();
  const int row = RowOf(scriptNumber);
  // The logo may be gone already, hence the test.
  if (auto* logo = Scene::FindComponent<LogoTransition>()) logo->node()->Destroy();
  DataManager::SetFirstTimePlayGame(false);
  if (!DataManager::GetLevelUnlocked(row)) DataManager::SetLevelUnlocked(row);
  GameViewMgr::Instance()->StartLevel(row);
  // Lets one frame pass with the level started before the caller goes on.
  stepFrame();
}

Component* RunningLevel() { return GameViewMgr::View()->currentLevel; }

void ResetCounts() {
  Counts& counts = RunState<Counts>();
  counts.solved = 0;
  counts.wrongBefore = WrongRightEffect::Instance()->WrongCount();
  // Removed before it is registered, so that a second reset does not leave two listeners that
  // count one solved level twice.
  EventDispatcherExtension::RemoveListener(&counts, EventID::COMPLETE_LEVEL);
  EventDispatcherExtension::RegisterListener(&counts, EventID::COMPLETE_LEVEL,
                                             [&counts] { ++counts.solved; });
}

std::vector<std::pair<std::string, std::string>> State() {
  const Counts& counts = RunState<Counts>();
  const BaseLevel* level = GameViewMgr::View()->currentLevel;
  return {
      {"level", std::to_string(level ? level->IDQuestion : 0)},
      {"solved", std::to_string(counts.solved)},
      {"wrong", std::to_string(WrongRightEffect::Instance()->WrongCount() - counts.wrongBefore)},
      {"keys", std::to_string(DataManager::Hint())},
      {"language", Localization::Language()},
      {"open", OpenScreens()}};
}

void SetVolume(float fraction) { Audio::SetMasterVolume(fraction); }

}  // namespace GameProbe
