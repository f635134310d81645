/*
 * Walks through the home screen and its level list: moving between the two pages, the badges and
 * locks in the list, and the return from a level. The constructor swaps in a level table of its
 * own, and Reach then writes the progress that the list is to show. Results are read from the
 * nodes on screen, by name and by sprite.
 */
#include "config/GameDataMgr.h"
#include "engine/widgets/Image.h"
#include "tests/game/ScreenTest.h"
#include "tools/playtest/script/Target.h"

namespace {

// The list is of 25 levels, whatever the game has.
class HomeTest : public ScreenTest {
 protected:
  HomeTest() {
    // The table is shared and const, so it is changed in place. AfterLoaded has to come last, once
    // the 25 rows are in.
    LevelCfg& table = const_cast<LevelCfg&>(*GameDataMgr::LevelCfg());
    table.datas.emplace();
    for (int id = 1; id <= 25; ++id) table.datas->push_back({std::to_string(id), "Level_9"});
    table.AfterLoaded();
  }

  // Reach(12) passes levels 1 to 11 and leaves 12 unlocked, current and not passed, which gives
  // the list a passed, an open and a locked level side by side.
  static void Reach(int level) {
    for (int passed = 1; passed < level; ++passed) DataManager::SetLevelPassed(passed, true);
    DataManager::SetLevelUnlocked(level);
    DataManager::SetCurrentLevel(level);
  }
  static bool HasBadge(const std::string& button, const std::string& badge) {
    const Node* shown = Scene::Find(button + "/imgState");
    return shown && shown->Get<Image>()->sprite == Sprite::Load("UI/home/" + badge);
  }
  static float HeightOf(const std::string& name) { return Target::Parse(name).Locate(nullptr).y; }
};

TEST_F(HomeTest, BothPagesLeadToEachOtherAndComeToRest) {
  EXPECT_TRUE(IsAtRest());
  Play("tap Play\n wait 1\n drag Level7 Level1\n wait 4");
  EXPECT_FALSE(IsShown("Play"));
  EXPECT_FALSE(IsShown("Level1"));
  EXPECT_TRUE(IsAtRest());
  Play("expect open= level=0\n tap Back\n wait 1\n tap Daily\n expect open=DailyRewardPanel");
}

TEST_F(HomeTest, TheListShowsProgressAndOnlyOpenLevelsStart) {
  Reach(12);
  Play("tap Play\n wait 1");
  // The list opens scrolled to the level reached, give or take 30 units.
  EXPECT_NEAR(HeightOf("Level12"), HeightOf("levelList"), 30);
  EXPECT_TRUE(HasBadge("Level11", "badge_passed"));
  EXPECT_TRUE(HasBadge("Level12", "badge_open"));
  EXPECT_FALSE(IsShown("Level12/m_LockObj"));
  EXPECT_TRUE(IsShown("Level13/m_LockObj"));
  EXPECT_FALSE(IsShown("Level13/txtName"));

  Play("tap Level13\n wait 1\n expect open=PopLevelLockTip level=0\n tap OK");
  Play("tap Level11\n wait 1\n expect open=");
  EXPECT_EQ(GameViewMgr::View()->currentLevel->ID, 11);
}

TEST_F(HomeTest, ComingBackShowsTheLevelReachedMeanwhile) {
  Play("tap Play\n wait 1\n tap Level1\n wait 1");
  // Progress is written while the level is being played, so the list must be brought up to date on
  // the way back.
  Reach(25);
  Play("tap Pause\n wait 1\n tap Home\n wait 1\n expect open= level=0");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(HasBadge("Level24", "badge_passed"));
  // The last row has one level; its other button must not show that of an earlier row.
  const Node* lastRow = Scene::Find("Level25")->Parent();
  EXPECT_FALSE(lastRow->Children().back()->ActiveSelf());
}

}  // namespace
