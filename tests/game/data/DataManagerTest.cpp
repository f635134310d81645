/*
 * Checks how stored progress is read back: numbers, times and the declined update on a bare
 * engine, keys and the current level in a running game. Several tests write raw values under the
 * storage keys, past the setters, so that bad data reaches the getters, which must answer with
 * their defaults.
 */
#include <gmock/gmock.h>

#include <climits>
#include <sstream>

#include "engine/storage/PlayerPrefs.h"
#include "game/data/DataManager.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Playtest.h"

namespace {

using namespace DataManager;
using DataManagerTest = EngineTest;

TEST_F(DataManagerTest, ANumberOutOfRangeOrOfAnotherTypeReadsAsItsDefault) {
  const struct {
    const char* key;
    int (*read)();
    int good, bad, fallback;
  } cases[] = {{"HINT", Hint, 0, -1, 2},
               {"CURRENT_LEVEL", CurrentLevel, 5, 0, 1},
               {"HIGHEST_LEVEL_UNLOCKED", GetHighestLevelUnlocked, 250, INT_MIN, 1},
               {"DAILY_REWARD_ID", DailyRewardID, 6, 7, 0}};
  for (const auto& [key, read, good, bad, fallback] : cases) {
    PlayerPrefs::SetInt(key, good);
    EXPECT_EQ(read(), good) << key;
    PlayerPrefs::SetInt(key, bad);
    EXPECT_EQ(read(), fallback) << key;
    // As a number, 3 would do for these keys. Stored as text it is not converted, and the default
    // is returned.
    PlayerPrefs::SetString(key, "3");
    EXPECT_EQ(read(), fallback) << key;
  }
}

TEST_F(DataManagerTest, TimesAreKeptAndMalformedOnesReadAsTheirDefaults) {
  const DateTime then = DateTime::Now().AddDays(-3);
  SetLastTimeOpenGame(then);
  SetTimeOpenRewardLucky(then);
  // A new engine has to find the times in storage, so they cannot merely have stayed in memory.
  Restart();
  EXPECT_EQ(LastTimeOpenGame(), then);
  EXPECT_EQ(TimeOpenRewardLucky(), then);

  for (const char* text :
       {"", "soon", "12x", "2026-02-30 09:30:00", "4611686018427387903", "99999999999999999999"}) {
    PlayerPrefs::SetString("LAST_TIME_OPEN_GAME", text);
    PlayerPrefs::SetString("TIME_OPEN_REWARDLUCKY", text);
    EXPECT_EQ(LastTimeOpenGame(), DateTime::UnixEpoch()) << text;
    // The two defaults differ: the epoch for the last start, but one day before now for the
    // reward. The exact match relies on a clock that stands still between the two calls.
    EXPECT_EQ(TimeOpenRewardLucky(), DateTime::Now().AddDays(-1)) << text;
  }
}

TEST_F(DataManagerTest, ANewerVersionIsOfferedAlthoughTheLastWasDeclined) {
  EXPECT_FALSE(IsDontShowAgainPopupUpdate(2));
  SetIsDontShowAgain_PopupUpdate(true);
  EXPECT_TRUE(IsDontShowAgainPopupUpdate(2));
  // The refusal holds for version 2, the one asked about before. Asking about 3 finds none, and
  // asking a second time must not bring the old one back.
  EXPECT_FALSE(IsDontShowAgainPopupUpdate(3));
  EXPECT_FALSE(IsDontShowAgainPopupUpdate(3));
}

TEST(DataManagerInGame, KeysStayInRangeAndOnlyAGainIsAnnouncedInThePlayersLanguage) {
  for (const auto& [language, toast] :
       {std::pair{"English", "You got"}, {"Chinese_CH", "恭喜获得"}}) {
    std::ostringstream screen;
    Playtest game({.level = 4, .language = language}, screen);
    // Taking away more keys than there are leaves 0 and not a negative count, and shows no toast.
    AddHint(-5);
    game.Run("wait 0.5\n expect keys=0\n tree");
    EXPECT_THAT(screen.str(), testing::Not(testing::HasSubstr(toast)));
    AddHint(1);
    game.Run("wait 0.5\n tree");
    EXPECT_THAT(screen.str(), testing::HasSubstr(toast));
    // One key is held by now, so a plain sum would overflow an int. The count stops at INT_MAX.
    AddHint(INT_MAX);
    EXPECT_EQ(Hint(), INT_MAX);
  }
}

TEST(DataManagerInGame, ACurrentLevelBeyondTheTableIsTheFirst) {
  const Playtest game({.level = 4});
  // A level that is too high falls back to the first one, not to the last in the table.
  SetCurrentLevel(1000);
  EXPECT_EQ(CurrentLevel(), 1);
}

}  // namespace
