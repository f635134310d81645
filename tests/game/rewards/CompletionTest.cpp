/*
 * Checks the popup shown after a win: its tip and character, its buttons, and the meter that fills
 * towards a reward of keys. The popup is built asleep between the right answer and the win, so
 * several tests look at it before and after it opens. Meter() reaches the accumulator held by
 * GameMgr, which outlives a level; CompleteAgain and OpenFullReward use that to carry a percentage
 * into the next win.
 */
#include <cmath>
#include <map>
#include <set>

#include "game/rewards/completion/CongratulationPanel.h"
#include "game/start/GameMgr.h"
#include "tests/game/rewards/RewardsTest.h"
#include "ui/localization/Localization.h"
#include "ui/windows/PopMgr.h"

namespace {

class CompletionTest : public RewardsTest {
 protected:
  static RewardAccumulate& Meter() { return *GameMgr::Instance()->rewardAccumulate; }
  static std::string ShownPercent() { return TextOf("valuePercentReward_Txt"); }

  // Popups are closed before the restart, so that what is open afterwards comes from the new win
  // alone.
  void CompleteAgain() {
    PopMgr::Instance()->CloseAll();
    RestartLevel();
    CompleteLevel();
  }
  // The meter has to be full before the level is completed, and the number of keys is fixed so
  // that the sums in the tests are known.
  void OpenFullReward(int keys) {
    Meter().SetCurrentPercent(100);
    Meter().SetCurrentValueReward(keys);
    CompleteLevel();
    Play("tap Reward\n wait 1\n expect open=CongratulationPanel,RewardShowBox");
  }
};

TEST_F(CompletionTest, ShowsTheTipAndOneCharacterAndGoesOnOnce) {
  const int level = DataManager::CurrentLevel();
  CompleteLevel();
  EXPECT_EQ(TextOf("txtTips"), Localization::Get("tips_level_4"));
  // The subtree includes humansObj itself, so a size of 2 means exactly one character.
  EXPECT_EQ(Scene::Find("humansObj")->Subtree().size(), 2u);

  TapHastily("Next");
  EXPECT_EQ(Open(), "");
  // A second tap that also counted would leave the player two levels on.
  EXPECT_EQ(DataManager::CurrentLevel(), level + 1);
  EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), level + 1);
}

// The popups of the win are read as the level starts, and must not be built or run until the win.
TEST_F(CompletionTest, StartingALevelBuildsNothingOfTheWin) {
  // Remembered before the restart, since merely starting a level must not raise the meter.
  const float percent = Meter().CurrentPercent();
  RestartLevel();
  EXPECT_EQ(Open(), "");
  EXPECT_EQ(PopMgr::Instance()->Find<CongratulationPanel>(), nullptr);
  EXPECT_EQ(Scene::Find("RewardLuckyBox"), nullptr);
  EXPECT_EQ(Meter().CurrentPercent(), percent);

  CompleteLevel();
  EXPECT_EQ(ShownPercent(), "10%");
}

// Halfway between the right answer and the win the popup is built hidden, and none of it runs
// until it opens; a level left before then leaves none of it behind.
TEST_F(CompletionTest, APopupBuiltAheadRunsOnlyWhenItOpens) {
  const float percent = Meter().CurrentPercent();
  const auto answerAndWait = [this] {
    GameViewMgr::View()->currentLevel->RightAnswer();
    Play("wait 0.6");
  };
  answerAndWait();
  const CongratulationPanel* ahead = PopMgr::Instance()->Find<CongratulationPanel>();
  ASSERT_NE(ahead, nullptr);
  // Find returns the popup although it is asleep, so its presence and its being active are checked
  // separately.
  EXPECT_FALSE(ahead->node()->ActiveSelf());
  EXPECT_EQ(Open(), "");
  EXPECT_EQ(Meter().CurrentPercent(), percent);

  // The restart comes while the popup is waiting, and must remove it along with the win it was
  // built for.
  RestartLevel();
  EXPECT_EQ(PopMgr::Instance()->Find<CongratulationPanel>(), nullptr);

  answerAndWait();
  Play("wait 1.6");  // The win, and then as long as CompleteLevel waits.
  EXPECT_EQ(Open(), "CongratulationPanel");
  EXPECT_EQ(TextOf("txtTips"), Localization::Get("tips_level_4"));
  EXPECT_EQ(ShownPercent(), "10%");
  CompleteAgain();
  EXPECT_EQ(Open(), "CongratulationPanel");
  TapHastily("Next");
  EXPECT_EQ(Open(), "");
}

// What the popup built ahead is drawn with while asleep is what it shows as it opens: its labels in
// the current language, the tip, the meter, and the character that it has chosen already, each text
// shaped only once so that its pixels are those drawn ahead.
TEST_F(CompletionTest, APopupBuiltAheadOpensAsItWasDrawnAhead) {
  GameViewMgr::View()->currentLevel->RightAnswer();
  Play("wait 0.6");
  Node* panel = PopMgr::Instance()->Find<CongratulationPanel>()->node()->Find("mainPanel");
  // Takes a snapshot of each non-empty text with the address of its layout, and of the active
  // characters. Comparing addresses shows more than comparing words: a text shaped again with the
  // same words would have another layout. Inactive nodes are included, because the whole popup is
  // asleep at the first call.
  const auto shownNow = [&] {
    std::map<std::string, std::pair<std::string, const TextLayout*>> texts;
    for (Text* text : panel->GetAllInChildren<Text>(true)) {
      if (!text->text.empty()) texts[text->Name()] = {text->text, text->Layout().get()};
    }
    std::vector<std::string> characters;
    for (const Node* character : panel->Find("humansObj")->Children()) {
      if (character->ActiveSelf()) characters.push_back(character->Name());
    }
    return std::pair(texts, characters);
  };
  const auto ahead = shownNow();
  EXPECT_EQ(ahead.first.at("title").first, Localization::Get("lb_solved"));
  EXPECT_EQ(ahead.first.at("txtTips").first, Localization::Get("tips_level_4"));
  // The 10% of this win is not added yet, since building the popup must leave the meter alone.
  EXPECT_EQ(ahead.first.at("valuePercentReward_Txt").first, "0%");
  EXPECT_EQ(ahead.second.size(), 1u);

  while (Open().empty()) game.StepFrame();
  game.StepFrame();  // Its components start.
  EXPECT_EQ(shownNow(), ahead);
}

TEST_F(CompletionTest, EachWholeVideoPaysAKey) {
  CompleteLevel();
  AbandonVideo();
  Play("expect keys=2");
  WatchVideo();
  WatchVideo();
  // Two keys to begin with and one for each of the two whole videos make 4; the abandoned one
  // added nothing.
  Play("expect keys=4 open=CongratulationPanel");
}

TEST_F(CompletionTest, OnlyTheNewestLevelRaisesTheMeter) {
  CompleteLevel();
  EXPECT_EQ(ShownPercent(), "10%");
  // At 10% the button opens nothing.
  Play("tap Reward\n wait 1\n expect open=CongratulationPanel");

  PlayerPrefs::SetInt("level_show_reward_end_game", 100);
  // With level 50 unlocked, level 4 is no longer the newest, so winning it again leaves the 10% as
  // it was.
  DataManager::SetLevelUnlocked(50);
  CompleteAgain();
  EXPECT_EQ(ShownPercent(), "10%");
}

TEST_F(CompletionTest, AFullMeterStaysOnOfferUntilItIsClaimed) {
  PlayerPrefs::SetInt("percent_reward_3_accumulate", 0);
  Meter().SetCurrentPercent(95);
  CompleteLevel();
  // The win takes 95 to 105, but the label stops at 100%. The stored value keeps the excess, as
  // the later check for 105 shows.
  EXPECT_EQ(ShownPercent(), "100%");
  EXPECT_TRUE(IsShown("effectFullPercentReward"));
  Play("tap Reward\n wait 1\n tap Close\n wait 1\n expect keys=2 open=CongratulationPanel");

  // Closing the reward without claiming leaves the meter full, and another win adds nothing to it.
  CompleteAgain();
  EXPECT_EQ(Meter().CurrentPercent(), 105);
  Play("tap Reward\n wait 1");
  EXPECT_EQ(TextOf("valueRewardTxt"), "1");
  TapHastily("Claim");
  // One key is added to the two held. The meter is empty again, so the second tap on Reward has
  // nothing to open.
  Play("tap Reward\n wait 1\n expect level=4 keys=3 open=CongratulationPanel");
  EXPECT_EQ(ShownPercent(), "0%");
  EXPECT_FALSE(IsShown("mainPanel/handObj"));

  // Reads the preferences again, to show that both the emptied meter and the new key were saved.
  PlayerPrefs::Reload();
  EXPECT_EQ(Meter().CurrentPercent(), 0);
  Play("expect keys=3");
}

TEST_F(CompletionTest, OnlyAWholeVideoDoublesTheReward) {
  OpenFullReward(2);
  AbandonVideo();
  Play("expect keys=2 open=CongratulationPanel,RewardShowBox");
  EXPECT_TRUE(Meter().IsFull());
  WatchVideo();
  // The reward of 2 is doubled to 4 and added to the 2 keys held. The abandoned video before it
  // left both the keys and the full meter untouched.
  Play("expect keys=6 open=CongratulationPanel");
  EXPECT_EQ(Meter().CurrentPercent(), 0);
}

TEST_F(CompletionTest, AClaimEmptiesTheMeterEvenIfThePopupIsGone) {
  OpenFullReward(1);
  // Takes away the popup beneath, while the reward box stays and can still be claimed.
  PopMgr::Instance()->CloseAll();
  Play("tap Claim\n wait 1\n expect keys=3");
  EXPECT_EQ(Meter().CurrentPercent(), 0);
}

TEST_F(CompletionTest, TheButtonsSwapOnlyFromLevelThree) {
  // Opens the popup 16 times and collects which of the two buttons was higher. A fixed order
  // leaves one value in the set, a varying one leaves two. If both orders are equally likely, all
  // 16 agree by chance once in 32768 runs.
  const auto countOrders = [this](int highest) {
    std::set<bool> orders;
    for (int i = 0; i < 16; ++i) {
      PopMgr::Instance()->CloseAll();
      DataManager::SetLevelUnlocked(highest);
      CongratulationPanel::Setup("");
      Play("wait 0.1");
      orders.insert(Scene::Find("Next")->Position().y > Scene::Find("Video")->Position().y);
    }
    return orders.size();
  };
  EXPECT_EQ(countOrders(2), 1u);
  EXPECT_EQ(countOrders(3), 2u);
}

TEST_F(CompletionTest, BadStoredValuesReadAsTheDefaults) {
  // NAN and INFINITY need cases of their own: NAN fails every ordinary comparison, so a plain
  // range check can let it through.
  for (const float percent : {-30.f, NAN, INFINITY}) {
    Meter().SetCurrentPercent(percent);
    EXPECT_EQ(Meter().CurrentPercent(), 0) << percent;
  }
  for (const int keys : {-1, 0, INT_MAX}) {
    Meter().SetCurrentValueReward(keys);
    EXPECT_EQ(Meter().CurrentValueReward(), 2) << keys;
  }
}

}  // namespace
