/*
 * Tests the lucky box in both the ways it reaches the player: after a win, and through the gift
 * that turns up during a level. What the box offers is drawn at random, so DrawUntil opens and
 * closes it until the wanted button is there. The time of the last box is kept in PlayerPrefs and
 * decides when the next may come, so tests move the clock or overwrite that entry. OpenedAt and
 * GiftComesAt set the highest level and restart before they look.
 */
#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/widgets/Camera.h"
#include "game/rewards/lucky/RewardLuckyBox.h"
#include "tests/game/rewards/RewardsTest.h"
#include "ui/localization/Localization.h"
#include "ui/windows/PopMgr.h"

namespace {

constexpr char kAfterLevel[] = "CongratulationPanel";
constexpr char kWithBox[] = "CongratulationPanel,RewardLuckyBox";

class LuckyRewardTest : public RewardsTest {
 protected:
  // What a level's completion opens.
  std::string OpenedAt(int highest) {
    if (IsShown("RewardLuckyBox")) Play("tap Close\n wait 1");
    PopMgr::Instance()->CloseAll();
    RestartLevel();
    DataManager::SetLevelUnlocked(highest);
    CompleteLevel();
    return Open();
  }
  // The offer is drawn, so it may take a few tries.
  void DrawUntil(std::string_view button, const std::function<void()>& open) {
    // An unwanted offer is closed before the next is opened. The limit of 40 turns an offer that
    // never comes into a failure instead of an endless loop.
    for (int tries = 0; tries < 40; ++tries) {
      open();
      if (IsShown(button)) return Play("wait 1");
      Play("wait 1\n tap Close\n wait 1");
    }
    FAIL() << "the box never offered " << button;
  }
  // Returns the gain and not the total, so calls can follow one another with the keys adding up.
  int KeysOfAVideo() {
    const int before = DataManager::Hint();
    DrawUntil("Video", [] { RewardLuckyBox::Setup()->Show(); });
    WatchVideo();
    return DataManager::Hint() - before;
  }
  // The level is restarted so that the wait for the gift begins at 0: it must be absent at 3.2
  // seconds and is looked for again at 6.2.
  bool GiftComesAt(int highest) {
    DataManager::SetLevelUnlocked(highest);
    RestartLevel();
    Play("wait 3.2");
    EXPECT_FALSE(IsShown("Gift"));
    Play("wait 3");
    return IsShown("Gift");
  }
};

TEST_F(LuckyRewardTest, ComesAtLevelFiveAndThenEveryThreeAndAHalfMinutes) {
  EXPECT_EQ(OpenedAt(4), kAfterLevel);
  EXPECT_EQ(OpenedAt(5), kWithBox);
  EXPECT_EQ(OpenedAt(5), kWithBox);
  // Three and a half minutes are 210 seconds. After 200 the box still stays away; 10 more bring
  // it, and that showing starts the wait again, so the next win has none.
  PassTime(200);
  EXPECT_EQ(OpenedAt(6), kAfterLevel);
  PassTime(10);
  EXPECT_EQ(OpenedAt(6), kWithBox);
  EXPECT_EQ(OpenedAt(6), kAfterLevel);

  // A stored time that cannot be read must not block the box for good; it counts as if the wait
  // were over.
  PlayerPrefs::SetString("TIME_OPEN_REWARDLUCKY", "31 Smarch");
  EXPECT_EQ(OpenedAt(6), kWithBox);
}

// The box that the win will open is built hidden before it, and none of it runs until then; a
// level left before the win leaves none of it behind.
TEST_F(LuckyRewardTest, ABoxBuiltAheadRunsOnlyWhenTheWinOpensIt) {
  // Looks through the roots by name, because a box that is built but asleep is missing from
  // Open().
  const auto boxes = [](bool active) {
    return std::ranges::count_if(Scene::Roots(), [&](const Node* root) {
      return root->name == "RewardLuckyBox" && root->ActiveSelf() == active;
    });
  };
  const auto answerAndWait = [this] {
    GameViewMgr::View()->currentLevel->RightAnswer();
    Play("wait 0.7");
  };
  DataManager::SetLevelUnlocked(5);
  RestartLevel();
  answerAndWait();
  EXPECT_EQ(boxes(false), 1);
  EXPECT_EQ(Open(), "");

  RestartLevel();
  // Neither a sleeping nor an active box may outlast the level it was built for.
  EXPECT_EQ(boxes(false) + boxes(true), 0);

  answerAndWait();
  Play("wait 1.5");
  EXPECT_EQ(Open(), kWithBox);
  EXPECT_EQ(boxes(true), 1);
  EXPECT_TRUE(IsShown("RewardLuckyBox/mainPanel/Claim"));
  EXPECT_FALSE(IsShown("RewardLuckyBox/mainPanel/Video"));
  EXPECT_EQ(TextOf("RewardLuckyBox/mainPanel/title"), Localization::Get("lb_lucky_box"));
}

TEST_F(LuckyRewardTest, TheFirstBoxGivesOneFreeKeyHoweverItIsTapped) {
  OpenedAt(5);
  EXPECT_FALSE(IsShown("RewardLuckyBox/mainPanel/Video"));
  TapHastily("Claim");
  Play("expect level=4 keys=3 open=CongratulationPanel");
}

TEST_F(LuckyRewardTest, AVideoGivesThreeKeysOnceADayAndOtherwiseWhatIsDrawn) {
  const auto setOdds = [](int three, int two) {
    PlayerPrefs::SetInt("percent_3_lucky_box", three);
    PlayerPrefs::SetInt("percent_2_lucky_box", two);
  };
  // With these odds a draw gives 1 key, yet the first video of the day pays 3. The second pays the
  // 1 drawn, and a day later the 3 are back.
  setOdds(0, -1);
  EXPECT_EQ(KeysOfAVideo(), 3);
  EXPECT_EQ(KeysOfAVideo(), 1);
  PassTime(kDay);
  EXPECT_EQ(KeysOfAVideo(), 3);
  // From here the day's first video has been used, so the odds decide: 99 for two keys gives 2,
  // and 100 for three gives 3.
  setOdds(0, 99);
  EXPECT_EQ(KeysOfAVideo(), 2);
  setOdds(100, 0);
  EXPECT_EQ(KeysOfAVideo(), 3);
}

TEST_F(LuckyRewardTest, AnAbandonedVideoGivesNothingAndKeepsTheOffer) {
  DrawUntil("Video", [] { RewardLuckyBox::Setup()->Show(); });
  AbandonVideo();
  Play("expect keys=2 open=RewardLuckyBox");
  WatchVideo();
  // The abandoned video did not use up the day's first, which still pays 3 on top of the 2 held.
  Play("expect keys=5 open=");
}

TEST_F(LuckyRewardTest, TheGiftComesFromLevelEightAndRestsAfterAClaim) {
  EXPECT_FALSE(GiftComesAt(7));
  ASSERT_TRUE(GiftComesAt(8));
  Play("tap Gift\n wait 1\n expect open=RewardLuckyBox\n tap Close\n wait 1");
  EXPECT_TRUE(IsShown("Gift"));
  // Closing the box stores no time, so no wait begins and the gift comes again in the next level.
  EXPECT_FALSE(PlayerPrefs::HasKey("TIME_OPEN_REWARDLUCKY"));
  ASSERT_TRUE(GiftComesAt(8));

  // Closing an unwanted offer leaves the gift in place, so it can be tapped again for another
  // draw.
  DrawUntil("Claim", [this] { Play("tap Gift"); });
  Play("tap Claim\n wait 1\n expect keys=3 open=");
  EXPECT_FALSE(IsShown("Gift"));
  PassTime(205);
  // The wait runs out between these two calls: 205 seconds have passed, and the first call plays
  // about 6 more.
  EXPECT_FALSE(GiftComesAt(8));
  EXPECT_TRUE(GiftComesAt(8));
}

TEST_F(LuckyRewardTest, ANewLevelCancelsTheGiftThatWasOnItsWay) {
  DataManager::SetLevelUnlocked(8);
  RestartLevel();
  // A gift left over from this level would appear within the first 3.2 seconds of the next, where
  // GiftComesAt expects none.
  Play("wait 3");
  EXPECT_TRUE(GiftComesAt(8));
}

TEST_F(LuckyRewardTest, TheGiftKeepsClearOfTheCardPauseAndTheKeysAndStaysOnTheScreen) {
  const auto worldRect = [](const Node* node) {
    return node->LocalToWorld().Bounds(node->OwnRect());
  };
  const Rect screen = Camera::Main()->View();
  DataManager::SetLevelUnlocked(8);
  RestartLevel();
  // Checked at each frame and not just at the end, because the gift must keep clear on its way in
  // as well.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    game.StepFrame();
    if (!IsShown("Gift")) continue;
    const Rect keys = worldRect(Scene::Find("keys"));
    for (const Node* part : Scene::Find("rewardObj")->Subtree(false)) {
      const Rect place = worldRect(part);
      ASSERT_GT(place.min.y, GameViewMgr::View()->BoundTop->Position().y) << part->name;
      ASSERT_LT(place.max.x, keys.min.x) << part->name;
      // A part that reached beyond the view would be cut smaller by the intersection and differ
      // from itself.
      ASSERT_EQ(place.Intersection(screen), place) << part->name;
    }
  }
  // Without this the loop could pass having checked nothing.
  ASSERT_TRUE(IsShown("Gift"));
  const Rect gift = worldRect(Scene::Find("Gift"));
  EXPECT_GT(gift.min.x, worldRect(Scene::Find("Pause")).max.x);
  EXPECT_LT(gift.max.x, worldRect(Scene::Find("txtName")).min.x);
}

}  // namespace
