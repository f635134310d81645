#pragma once

#include "engine/input/InputFeed.h"
#include "tests/game/ScreenTest.h"
#include "tools/playtest/script/Target.h"

// The game in its newest level, an early one, with two keys and no reward due.
class RewardsTest : public ScreenTest {
 protected:
  static constexpr int kDay = 86400;

  explicit RewardsTest(const PlaytestOptions& options = {.level = 4}) : ScreenTest(options) {}

  void PassTime(int seconds) { game.host().startUnixSeconds += seconds; }

  void RestartLevel() {
    GameViewMgr::View()->Btn_Reset();
    Play("wait 0.1");
  }
  // Until whatever it opens has come to rest.
  void CompleteLevel() {
    GameViewMgr::View()->currentLevel->CompleteLevel();
    Play("wait 1.2");
  }

  // Two fingers that lift in the same frame, and then one more tap.
  void TapHastily(const std::string& name) {
    const Vec2 point = Target::Parse(name).Locate(nullptr);
    for (const int finger : {0, 1}) InputFeed::FingerDown(finger, point);
    game.StepFrame();
    for (const int finger : {0, 1}) InputFeed::FingerUp(finger);
    game.StepFrame();
    game.player().Tap(point);
    Play("wait 0.8");
  }
};
