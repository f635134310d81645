/*
 * Follows a level from its answers to its completion, together with the marks drawn at the finger
 * and the hand that points at the keys. Answers are given by calling the level directly, and
 * scripts of waits then place each check before or after a delayed effect. Level() is looked up at
 * each use because a restart replaces the current level. Marks are searched for in the engine's
 * draw list, and the hand is sampled once a second by its position.
 */
#include <gmock/gmock.h>

#include "engine/host/Application.h"
#include "engine/widgets/Canvas.h"
#include "tests/game/ScreenTest.h"
#include "ui/localization/Localization.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BaseLevelTest : public ScreenTest {
 protected:
  BaseLevelTest() : ScreenTest({.level = 4}) {}

  static BaseLevel* Level() { return GameViewMgr::View()->currentLevel; }

  // The whole seconds from now, up to `last`, after which the hand is found pointing at the keys.
  std::vector<int> SecondsWithTheHand(int last) {
    std::vector<int> seconds;
    // Half a second of offset puts each reading between two whole seconds: the one recorded as 6
    // is taken at 6.5. A hand that comes or goes on the second is then read the same way every
    // time.
    Play("wait 0.5");
    for (int second = 1; second <= last; ++second) {
      Play("wait 1");
      const Node* hand = Scene::Find("GameView/hand");
      // The hand may be absent, and it may be pointing at something else, so its x is compared
      // with that of the key count.
      if (hand && std::abs(hand->Position().x - Scene::Find("keyCount")->Position().x) < 0.01f)
        seconds.push_back(second);
    }
    return seconds;
  }
};

TEST_F(BaseLevelTest, CompletesOnceHoweverOftenItIsAnswered) {
  Level()->RightAnswer();
  Play("wait 0.9\n expect solved=0");
  // Given 0.9 seconds after the first answer. If it started the delay again, the level would not
  // be solved at 1.1 seconds, as the next line expects.
  Level()->RightAnswer();
  Play("wait 0.2\n expect solved=1");
  EXPECT_TRUE(DataManager::GetLevelPassed(4));
  EXPECT_FALSE(DataManager::GetLevelUnlocked(5));
  Level()->RightAnswer();
  Level()->CompleteLevel();
  Play("wait 3\n expect solved=1 open=CongratulationPanel");
}

TEST_F(BaseLevelTest, ARestartTakesAPendingCompletionWithIt) {
  Level()->RightAnswer();
  // The completion was about a second away when the level was reset. Three seconds later it would
  // have shown, had it outlived its level.
  Play("tap Reset\n wait 3\n expect solved=0 open=");
}

TEST_F(BaseLevelTest, AWrongAnswerVibratesOnlyIfThatIsOn) {
  Level()->WrongAnswer();
  DataManager::SetOnVibration(false);
  Level()->WrongAnswer();
  Play("expect wrong=2");
  EXPECT_EQ(game.host().vibrations, 1);
}

TEST_F(BaseLevelTest, MarksAppearAtTheFingerButTheRightOneNeverOffTheCard) {
  // Gives the rounded screen position of the first picture with this sprite, or (-1, -1) if none
  // is drawn, which matches no expected place.
  const auto placeOf = [this](const std::string& mark) {
    for (const DrawItem& item : game.engine().Draw().items) {
      const auto* picture = std::get_if<PictureShape>(&item.shape);
      if (picture && picture->sprite.Path() == mark) return glm::round(item.toScreen.origin);
    }
    return Vec2(-1);
  };
  const Vec2 onCard{100, 900}, offCard{10, 900}, middle{360, 640};
  for (const auto& [finger, right] : {std::pair{onCard, onCard}, {offCard, middle}}) {
    // Resetting clears the marks of the round before, which placeOf could otherwise find first.
    Play("tap Reset\n wait 1");
    game.player().Tap(finger);
    Level()->WrongAnswer();
    Level()->RightAnswer();
    Play("wait 0.3");
    EXPECT_EQ(placeOf("marks/wrong"), finger);
    // At (10, 900) the finger is off the card, so the right mark goes to the middle, (360, 640),
    // while the wrong mark stays at the finger.
    EXPECT_EQ(placeOf("marks/right"), right);
  }
}

TEST_F(BaseLevelTest, TheRightMarkStandsClearOfTheLabelThatWasTapped) {
  Play("tap inputField\n type 8\n tap btOK\n wait 0.3\n expect solved=0");
  const Node* label = Scene::Find("btOK/label");
  const Rect ok = LocalToScreen(label).Bounds(label->OwnRect());
  for (const DrawItem& item : game.engine().Draw().items) {
    const auto* picture = std::get_if<PictureShape>(&item.shape);
    if (!picture || picture->sprite.Path() != "marks/right") continue;
    const Rect mark = item.toScreen.Bounds(picture->rect);
    EXPECT_TRUE(mark.Intersection(ok).IsEmpty());
    EXPECT_GT(mark.max.x, ok.Centre().x);  // Still by the button.
    EXPECT_LT(mark.min.x, ok.Centre().x);
    return;
  }
  // Reached only if no right mark was drawn; without it a missing mark would pass.
  FAIL() << "no right mark";
}

TEST_F(BaseLevelTest, TheHandSuggestsEagerlyUntilTheFirstHintAndThenCalmly) {
  GameViewMgr::View()->Btn_Reset();
  // The hand comes every 6 seconds and is met by two readings each time, at 6.5 and 7.5 and then
  // at 12.5 and 13.5.
  EXPECT_THAT(SecondsWithTheHand(14), ElementsAre(6, 7, 12, 13));
  Play("tap Hint\n wait 1\n tap OK");
  EXPECT_THAT(SecondsWithTheHand(40), IsEmpty());

  GameViewMgr::View()->Btn_Reset();
  Play("wait 0.1");
  Level()->UseHint();
  // With a hint taken earlier, the restarted level has visits 30 seconds apart instead of 6.
  EXPECT_THAT(SecondsWithTheHand(62), ElementsAre(30, 31, 60, 61));
  Level()->CompleteLevel();
  EXPECT_THAT(SecondsWithTheHand(40), IsEmpty());
}

TEST_F(BaseLevelTest, TheHandPointsAtTheKeysWithoutHidingTheirNumberOrLeavingTheScreen) {
  const auto onScreen = [](const Node* node) {
    return LocalToScreen(node).Bounds(node->OwnRect());
  };
  const Rect screen{{0, 0}, Application::ScreenSize()};
  // One language written from left to right and one from right to left.
  for (const std::string language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(language);
    GameViewMgr::View()->Btn_Reset();
    // The first eager visit begins at about 6 seconds, so the hand has just arrived.
    Play("wait 6.2");
    const Node* finger = Scene::Find("GameView/hand/finger");
    ASSERT_TRUE(finger);
    const Rect hand = onScreen(finger), number = onScreen(Scene::Find("keyCount"));
    EXPECT_LE(hand.max.y, number.min.y);
    EXPECT_GT(hand.max.x, number.Centre().x);
    EXPECT_LT(hand.min.x, number.Centre().x);
    // Cutting the hand to the screen changes nothing, so no part of it is outside.
    EXPECT_EQ(hand.Intersection(screen), hand);
  }
}

TEST_F(BaseLevelTest, TheFirstThreeLevelsSuggestNoHint) {
  GameViewMgr::Instance()->StartLevel(3);
  EXPECT_THAT(SecondsWithTheHand(40), IsEmpty());
}

TEST_F(BaseLevelTest, AStillLevelRestsBetweenTheHandsVisits) {
  // Without this the hand would be out at 7 seconds. At the calm pace it first comes at 30, and
  // the last check is made at 28.
  DataManager::SetSuggestedHint(true);
  DataManager::SetLevelUnlocked(8);  // So that the gift comes.
  Play("tap Reset\n wait 7");
  ASSERT_TRUE(IsShown("Gift"));
  EXPECT_TRUE(IsAtRest());
  Play("wait 21");
  EXPECT_TRUE(IsAtRest());
}

TEST_F(BaseLevelTest, TheTextsFollowTheLanguageAtOnce) {
  const std::string english = TextOf("txtQuestion");
  EXPECT_EQ(TextOf("txtName"), "Level 4");
  Localization::ChangeLanguage();
  EXPECT_NE(TextOf("txtQuestion"), english);
  EXPECT_EQ(TextOf("txtName"), Localization::Get("lb_level") + " 4");
}

}  // namespace
