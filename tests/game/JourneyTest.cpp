// A new player's first sitting and the start of the second, with nothing but taps and keys.

#include <gtest/gtest.h>

#include "engine/host/Application.h"
#include "game/audio/MusicManager.h"
#include "game/data/DataManager.h"
#include "tests/support/LevelFolders.h"
#include "tools/playtest/Playtest.h"

namespace {

// The three helpers form one sitting and depend on their order. This one ends in level 2 with both
// keys unspent, which is where SpendAndWinKeys begins.
void StartAndWin(Playtest& game) {
  game.Run(R"(wait 5
              expect open= level=0 keys=2 language=English
              tap Play
              wait 1
              expect open=DailyRewardPanel
              tap Close
              tap Level1
              wait 1)");
  game.Run(WalkthroughOf(LevelNumbers().front()), "the first level's walkthrough");
  game.Run("wait 3\n expect solved=1 open=CongratulationPanel");
  EXPECT_TRUE(MusicManager::Instance()->IsMusicPlaying());
  game.Run("tap Next\n wait 1\n expect open=");
  EXPECT_EQ(DataManager::CurrentLevel(), 2);
}

// The keys go from 2 to 1 for the hint, back to 2 by a video, and to 0 for skipping the level. In
// level 3 a hint then costs a video, whose key is spent at once, so the count still reads 0 with
// the hint open.
void SpendAndWinKeys(Playtest& game) {
  game.Run(R"(tap Hint
              wait 1
              expect open=HintPanel keys=1
              tap OK
              tap Skip
              wait 1
              tap Video
              wait 7
              expect open=SkipBox keys=2
              tap Yes
              wait 1
              expect open= keys=0
              tap Hint
              wait 1
              expect open=MoreHintPanel
              tap Video
              wait 7
              expect open=HintPanel keys=0
              tap OK)");
  EXPECT_EQ(DataManager::CurrentLevel(), 3);
}

// The sound and the language are only switched here. Whether they were kept shows in the next run,
// as a volume of 0 and as Chinese_TW.
void ChangeSettingsAndQuit(Playtest& game) {
  game.Run(R"(tap Pause
              wait 1
              tap Sound
              tap Home
              wait 1
              tap Back
              tap Settings
              wait 1
              tap Language
              tap Close
              key Escape
              wait 1
              tap Yes)");
  EXPECT_EQ(Application::QuitRequest(), 0);
}

TEST(Journey, ANewPlayerFindsEverythingKept) {
  const TempFolder data;
  {
    // The block ends this game before another is built on the same folder, so the second one knows
    // only what was saved.
    Playtest game({.dataDir = data.Path()});
    StartAndWin(game);
    SpendAndWinKeys(game);
    ChangeSettingsAndQuit(game);
    game.Finish();
  }

  Playtest game({.clock = "2026-03-01T18:00", .dataDir = data.Path()});
  game.Run("wait 5\n expect open= keys=0 language=Chinese_TW");
  EXPECT_EQ(MusicManager::Instance()->musicSource->volume, 0);
  EXPECT_TRUE(DataManager::GetLevelPassed(1));
  // Level 2 was skipped and not solved. That opens level 3, as the taps below show, but does not
  // mark level 2 as passed, and level 4 stays locked.
  EXPECT_FALSE(DataManager::GetLevelPassed(2));
  // The hint of level 3 was paid for in the first sitting, so it opens again with no keys left.
  game.Run(R"(tap Play
              wait 1
              tap Level4
              wait 1
              expect open=PopLevelLockTip
              tap OK
              tap Level3
              wait 1
              tap Hint
              expect open=HintPanel keys=0)");
  game.Finish();
}

}  // namespace
