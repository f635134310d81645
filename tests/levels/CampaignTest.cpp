// The whole game in one sitting, from the logo of a first start to the wrap after the last level.

#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "game/data/DataManager.h"
#include "tests/support/LevelFolders.h"
#include "tools/playtest/GameProbe.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr int kClockLevel = 16;

// Turns down whatever is offered, until only `wanted` is open.
void CloseOffers(Playtest& game, const std::string& wanted) {
  for (int tries = 0; tries < 4 && game.State("open") != wanted; ++tries)
    game.Run("tap Close\n wait 1");
  game.Run("expect open=" + wanted);
}

TEST(Campaign, EveryLevelLeadsToTheNextAndTheLastToTheFirst) {
  const std::vector<int> levels = LevelNumbers();
  Playtest game;
  game.Run("wait 5\n tap Play\n wait 1");
  CloseOffers(game, "");
  game.Run("tap Level1\n wait 0.1");

  for (const int level : levels) {
    CloseOffers(game, "");
    game.Run(fmt::format("expect level={}", level));
    // A walkthrough counts from nothing, and that of the clock level types the time of the start.
    GameProbe::ResetCounts();
    if (level == kClockLevel) game.host().startUnixSeconds -= Time::RealtimeSinceStartup();
    game.Run(WalkthroughOf(level), fmt::format("the walkthrough of level {}", level));
    game.Run("wait 1\n expect solved=1");
    CloseOffers(game, "CongratulationPanel");
    game.Run("tap Next\n wait 0.1");
  }

  game.Run("expect level=1 open=");
  for (size_t row = 1; row <= levels.size(); ++row)
    EXPECT_TRUE(DataManager::GetLevelPassed(row)) << row;
  game.Finish();
}

}  // namespace
