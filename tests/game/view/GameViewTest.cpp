/*
 * Drives the game view directly and checks which level then runs and what is in storage. Requests
 * to start or close a level are judged after a short wait, which RunningLevels plays before it
 * collects the IDs of the active levels. A leftover level would show up as a second ID.
 */
#include <gmock/gmock.h>

#include "tests/game/ScreenTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameViewTest : public ScreenTest {
 protected:
  GameViewTest() : ScreenTest({.level = 4}) {}

  std::vector<int> RunningLevels() {
    Play("wait 0.1");
    std::vector<int> ids;
    for (const Node* node : Scene::ActiveNodes()) {
      if (const BaseLevel* level = node->Get<BaseLevel>()) ids.push_back(level->ID);
    }
    return ids;
  }

  GameView01* view = GameViewMgr::View();
};

TEST_F(GameViewTest, OnlyTheLastRequestOfAFrameCounts) {
  view->StartLevel(2, false);
  view->StartLevel(3, false);
  EXPECT_THAT(RunningLevels(), ElementsAre(3));
  view->StartLevel(2, false);
  view->CloseGame();
  EXPECT_THAT(RunningLevels(), IsEmpty());
  EXPECT_FALSE(IsShown("Hint"));
}

TEST_F(GameViewTest, ALockedLevelDoesNotStartAndOneBeyondTheTableIsTheFirst) {
  // Level 4 is the highest unlocked, so 5 is refused and 4 runs on. Unlocking up to 1000 takes the
  // lock out of the way, and the missing table entry then leads to 1.
  view->StartLevel(5, false);
  EXPECT_THAT(RunningLevels(), ElementsAre(4));
  DataManager::SetLevelUnlocked(1000);
  view->StartLevel(1000, false);
  EXPECT_THAT(RunningLevels(), ElementsAre(1));
}

TEST_F(GameViewTest, GoingOnFromAReplayLocksNothing) {
  view->StartLevel(1, false);
  view->NextLevel();
  EXPECT_THAT(RunningLevels(), ElementsAre(2));
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 4);
}

TEST_F(GameViewTest, TheSpentKeyAndThePaidHintReachStorageTogether) {
  DataManager::SetSuggestedHint(true);  // Or the first hint would bring a save of its own.
  // Makes the present state the one that Reload falls back to.
  PlayerPrefs::Flush();
  view->Btn_Hint();
  PlayerPrefs::Reload();  // Forgets what a sudden end of the game would lose.
  EXPECT_EQ(DataManager::Hint(), 2);
  EXPECT_FALSE(DataManager::IsLevelBuyHint(4));

  // The reload has undone the first purchase, so this press pays again: 2 - 1 = 1. One frame later
  // both the key count and the purchase must outlast a reload.
  view->Btn_Hint();
  game.StepFrame();
  PlayerPrefs::Reload();
  EXPECT_EQ(DataManager::Hint(), 1);
  EXPECT_TRUE(DataManager::IsLevelBuyHint(4));
  EXPECT_EQ(TextOf("keyCount"), "1");
}

}  // namespace
