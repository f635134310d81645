#include "tools/bench/game/LevelListRows.h"

#include <fmt/core.h>

#include "config/GameDataMgr.h"
#include "engine/draw/Screenshot.h"
#include "engine/input/InputFeed.h"
#include "engine/resources/ResourceFolder.h"
#include "engine/scene/Scene.h"
#include "tools/bench/FewerLevels.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Table.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/script/Target.h"

namespace {

constexpr int kMostFramesToOpen = 10;
constexpr int kRunsPerRun = 9;

void Show(Playtest& game) { Screenshot::WarmUp(game.engine().Draw()); }

bool IsListShowing() {
  const Node* list = Scene::Find("levelList");
  return list && list->ActiveInHierarchy();
}

// A new player's tap on Play, on the home screen. Gives the milliseconds of work from the lifting
// of the finger until the first frame that shows the level list is ready to paint, and the number
// of levels in the list.
Samples LevelListFirstFrame(const std::string& language, const std::string& resourceDir) {
  Playtest game({.language = language,
                 .screen = kBenchScreen,
                 .adjustHost = [&](HostSettings& host) { host.resourceDir = resourceDir; }});
  game.Run("wait 5");
  const double levels = GameDataMgr::LevelCfg()->datas->size();
  Show(game);
  if (IsListShowing()) throw std::runtime_error("the level list showed before Play was tapped");
  InputFeed::FingerDown(0, Target{.name = "Play"}.Locate(nullptr));
  game.StepFrame();
  Show(game);
  InputFeed::FingerUp(0);

  const Stopwatch watch;
  for (int frame = 0; frame < kMostFramesToOpen; ++frame) {
    game.StepFrame();
    Show(game);
    if (IsListShowing()) return {watch.Milliseconds(), levels};
  }
  throw std::runtime_error("the tap on Play showed no level list");
}

}  // namespace

void BenchLevelList(int runs, const std::string& language) {
  const FewerLevels fewer;
  const auto inOwnProcess = [&](const std::string& resourceDir, bool isCut) {
    const Samples figures =
        MediansOfRuns(1, [&] { return LevelListFirstFrame(language, resourceDir); });
    if ((figures[1] == FewerLevels::kLevels) != isCut)
      throw std::runtime_error("the levels were not cut short");
    return figures[0];
  };
  // By turns, so that other load on the machine slows both alike. A frame of a few milliseconds
  // varies more than the other rows' figures, so each is the median of more runs.
  Samples all, cut;
  for (int run = 0; run < runs * kRunsPerRun; ++run) {
    all.push_back(inOwnProcess(FindResourceFolder(), false));
    cut.push_back(inOwnProcess(fewer.ResourceDir(), true));
  }
  Table::PrintRow(fmt::format("level list's first frame, all against {}", FewerLevels::kLevels),
                  Median(all) / Median(cut), 1.05, "x",
                  fmt::format("{:.1f} ms against {} levels' {:.1f}", Median(all),
                              FewerLevels::kLevels, Median(cut)));
}
