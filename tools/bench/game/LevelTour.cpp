#include "tools/bench/game/LevelTour.h"

#include "engine/base/RunState.h"
#include "engine/draw/Screenshot.h"
#include "engine/draw/raster/RasterAhead.h"
#include "engine/input/InputFeed.h"
#include "engine/resources/Picture.h"
#include "engine/scene/Scene.h"
#include "game/level/BaseLevel.h"
#include "game/view/GameViewMgr.h"
#include "tools/bench/Measures.h"
#include "tools/playtest/script/Target.h"

namespace {

constexpr int kMostFramesToStart = 10;

BaseLevel* RunningLevel() { return GameViewMgr::View()->currentLevel; }

}  // namespace

LevelTour::LevelTour(const std::string& language)
    : game_({.language = language, .screen = kBenchScreen}) {
  game_.Run("wait 5");
  Show();
  game_.Run("tap Play\n wait 1\n tap Close");
}

double LevelTour::StartNext() {
  const Ref<BaseLevel> before = RunningLevel();
  InputFeed::FingerDown(0, Target{.name = OpenWayToNext()}.Locate(nullptr));
  game_.StepFrame();
  Show();
  InputFeed::FingerUp(0);

  const Stopwatch watch;
  for (int frame = 0; frame < kMostFramesToStart; ++frame) {
    game_.StepFrame();
    Show();
    if (RunningLevel() && RunningLevel() != before) return watch.Milliseconds();
  }
  throw std::runtime_error("the tap started no level; open: " + game_.State("open"));
}

// Gives the name of the button to tap.
std::string LevelTour::OpenWayToNext() {
  game_.Run("wait 1");
  if (!RunningLevel()) return "Level1";
  DismissInterruptions();
  RunningLevel()->CompleteLevel();
  game_.Run("wait 1.5");
  // The popup's frames are not drawn here but for one, which has the workers rasterise the next
  // level's first frame ahead. The game's time runs faster here than a player's, who reads the
  // popup for longer than those pictures take to parse and to rasterise.
  Show();
  Picture::FinishParsingAhead();
  RunState<RasterAhead>().Finish();
  DismissInterruptions();
  return "Next";
}

void LevelTour::DismissInterruptions() {
  if (Scene::Find("ContinueAd")) game_.Run("tap ContinueAd\n wait 1");
  for (const std::string box : {"RateBox", "RewardLuckyBox", "DailyRewardPanel"}) {
    if (game_.State("open").ends_with(box)) game_.Run("tap " + box + "/Close\n wait 1");
  }
}

void LevelTour::Show() { Screenshot::WarmUp(game_.engine().Draw()); }
