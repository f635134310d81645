/*
 * Runs the daily reward through days, weeks and a change of year by moving the clock. Check asks
 * GameMgr for the panel as the game would, and CheckTomorrow moves on a day first and requires the
 * panel to open. Week() turns the seven days into a short string, so one comparison covers the
 * whole row. Progress lives in DataManager and PlayerPrefs, which some tests set directly to begin
 * in mid-week or with bad data.
 */
#include "game/rewards/daily/DailyRewardPanel.h"
#include "game/start/GameMgr.h"
#include "tests/game/rewards/RewardsTest.h"
#include "ui/localization/Localization.h"

namespace {

class DailyRewardTest : public RewardsTest {
 protected:
  // An hour before midnight, three days before the end of the year, so that both boundaries are
  // close.
  DailyRewardTest() : RewardsTest({.level = 4, .clock = "2026-12-28T23:00"}) {}

  void Check() {
    GameMgr::Instance()->ShowDailyReward();
    Play("wait 0.5");
  }
  void CheckTomorrow() {
    PassTime(kDay);
    Check();
    ASSERT_EQ(Open(), "DailyRewardPanel");
  }
  // For each day: x when claimed, ! when on offer, . when still to come.
  static std::string Week() {
    std::string week;
    for (const Node* day : Scene::Find("lsDailyRewardItems")->Children()) {
      // The claimed mark is looked at first, so a day that showed both marks would read as x.
      const bool claimed = day->Find("gojClaimed")->ActiveSelf();
      week += claimed ? 'x' : day->Find("canClaimObj")->ActiveSelf() ? '!' : '.';
    }
    return week;
  }
};

TEST_F(DailyRewardTest, PaysEachDayOnceAcrossNewYearAndIntoTheNextWeek) {
  const auto& amounts = GameMgr::Instance()->dataContains->GameConfig.lsDailyRewardWood;
  // Nine claims cover a full week and two days of the next. The first falls on 29 December and the
  // fourth on 1 January. For the third, day is 2 and the row reads xx!....
  for (int claim = 0; claim < 9; ++claim) {
    SCOPED_TRACE(claim);
    const int day = claim % 7;
    const int before = DataManager::Hint();
    CheckTomorrow();
    EXPECT_EQ(Week(), std::string(day, 'x') + '!' + std::string(6 - day, '.'));
    TapHastily("Claim");
    EXPECT_EQ(DataManager::Hint(), before + amounts.at(day));
    Check();
    EXPECT_EQ(Open(), "");
  }
}

TEST_F(DailyRewardTest, ANewDayBeginsAtMidnightAndNotWhenTheClockGoesBack) {
  // From 23:00, 3500 seconds stop short of midnight and 3700 pass it. A year ahead has the same
  // day and month but is new. Going back 364 days gives 29 December of the year before: later in
  // its year, yet earlier in time, so the year must count.
  for (const auto& [seconds, isNew] : {std::pair{3500, false},
                                       {3700, true},
                                       {365 * kDay, true},
                                       {-2 * kDay, false},
                                       {-364 * kDay, false}}) {
    PassTime(seconds);
    EXPECT_EQ(DailyRewardPanel::IsNewDay(), isNew) << seconds;
    // Puts the clock back, so each case starts from 23:00.
    PassTime(-seconds);
  }
}

TEST_F(DailyRewardTest, ClosingKeepsTheOfferAndClaimingEndsIt) {
  CheckTomorrow();
  Play("tap Close\n expect keys=2 open=");
  Check();
  Play("tap Claim\n expect keys=3 open=");

  // Opened directly, since the check itself would no longer show the panel once the day is
  // claimed.
  DailyRewardPanel::Open();
  Play("wait 0.5");
  EXPECT_EQ(Week(), "x......");
  EXPECT_FALSE(IsShown("Claim"));
  EXPECT_FALSE(IsShown("Video"));
}

TEST_F(DailyRewardTest, OnlyAWholeVideoTriplesTheKeys) {
  DataManager::SetDailyRewardID(2);
  CheckTomorrow();
  EXPECT_EQ(TextOf("day3/txtValue"), "x2");
  AbandonVideo();
  Play("expect keys=2 open=DailyRewardPanel");
  WatchVideo();
  // The third day pays 2 keys; tripled they are 6, and with the 2 held they make 8.
  Play("expect keys=8 open=");
  EXPECT_EQ(DataManager::DailyRewardID(), 3);
}

TEST_F(DailyRewardTest, ComesAfterALevelOnlyWhileTheThirdIsTheHighest) {
  // A reward is due from here on, so only the highest level decides whether the panel follows the
  // win.
  PassTime(kDay);
  DataManager::SetLevelUnlocked(4);
  CompleteLevel();
  EXPECT_EQ(Open(), "CongratulationPanel");
  RestartLevel();
  DataManager::SetLevelUnlocked(3);
  CompleteLevel();
  EXPECT_EQ(Open(), "CongratulationPanel,DailyRewardPanel");
}

TEST_F(DailyRewardTest, NamesTheDaysInThePlayersLanguage) {
  CheckTomorrow();
  EXPECT_EQ(TextOf("day7/txtName"), "Day 7");
  Play("tap Close");
  Localization::SetLanguage("Japanese");
  Check();
  EXPECT_EQ(TextOf("day7/txtName"), "7日目");
}

TEST_F(DailyRewardTest, BadStoredProgressStartsTheWeek) {
  // 40 is beyond the seven days and the date cannot be read, so the first day is offered.
  PlayerPrefs::SetInt("DAILY_REWARD_ID", 40);
  PlayerPrefs::SetString("LAST_TIME_OPEN_GAME", "yesterday");
  Check();
  EXPECT_EQ(Week(), "!......");
}

}  // namespace
