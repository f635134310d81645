// The ways to lose, and the near misses, of the levels that are small games.

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "game/view/GameViewMgr.h"
#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr LevelCase kCases[] = {
    {"EveryRunCrashesWhileTheTreeStands", 33,
     "tap btStart\n wait 9\n tap btStart\n wait 9\n expect solved=0 wrong=2"},
    {"ATapDoesNotFellTheTree", 33, "tap Tree+0,-200\n tap btStart\n wait 9\n expect wrong=1"},
    {"TheDinosaurShieldsTheTreeFromASwipe", 33,
     "drag dinos+-100,0 Tree+80,-60\n tap btStart\n wait 9\n expect solved=0 wrong=1"},
    {"TheTreeCanBeFelledBeforeTheRun", 33,
     "drag Tree+-120,-200 Tree+80,-200\n tap btStart\n wait 8\n expect solved=1 wrong=0"},
    {"ResumingAfterACrashDoesNotBringTheFlag", 33,
     "tap btStart\n wait 4\n tap Pause\n wait 1\n tap Resume\n wait 9\n expect solved=0 wrong=1"},
    {"AHalfGrownTreeIsNoBridge", 35, "pinch treeScale+60,10 2\n wait 6\n expect solved=0"},
    {"AFlameOutOfReachLightsNothing", 42,
     "drag fireObj middleTorch+0,60\n tilt 1 0 0\n wait 3\n expect solved=0 wrong=0"},
    {"TiltingAwayFromTheRowOnlyLeansTheFlame", 42,
     "drag fireObj rightTorch\n tilt 1 0 0\n wait 3\n expect wrong=0\n"
     "tilt -1 0 0\n wait 3\n expect solved=0 wrong=1"},
    {"TheMiddleFlamePassesAtHalfATilt", 42,
     "drag fireObj middleTorch\n tilt -0.49 -0.8 0\n wait 3\n expect solved=0\n"
     "tilt -0.5 -0.8 0\n tilt 1 0 0\n wait 2\n expect solved=1 wrong=0"},
    {"TheQuestionCanBeLoweredInTwoGoes", 58,
     "drag txtQuestion txtQuestion+0,320\n wait 7\n expect solved=0\n"
     "drag txtQuestion txtQuestion+0,40\n wait 7\n expect solved=1"},
    {"ACardIsNotItsOwnPartner", 65,
     "tap apple1\n tap apple1\n tap pear1\n wait 1\n expect wrong=1"},
    {"QuickMismatchesMakeOneNewDeal", 65,
     "tap apple1\n tap pear1\n tap grapes1\n wait 1\n expect wrong=1\n"
     "tap pear1\n tap pear2\n wait 1\n expect wrong=1"},
    {"ZombiesIgnoreABoyWhoSitsStill", 99, "wait 40\n expect solved=0 wrong=0"},
    {"ZombiesSeeTheGateHeldWhenTheyFaceIt", 99,
     "wait 4.5\n down 0 gateObj\n wait 0.2\n up 0\n wait 5\n expect wrong=1"},
    {"TheRadioCallsOffAChase", 99,
     "down 0 gateObj\n wait 3.25\n up 0\n tap radio\n down 0 gateObj\n wait 4\n"
     "expect solved=1 wrong=0"},
    {"TheRadioIsTooLateDuringAnAttack", 99,
     "down 0 gateObj\n wait 4.8\n up 0\n expect wrong=0\n tap radio\n wait 2\n expect wrong=1"},

    // Races and crossings.
    {"AManWhoDrivesPartOfTheWayStillArrives", 43,
     "down 0 left\n wait 0.3\n up 0\n tap theCar\n down 0 right\n wait 2\n up 0\n"
     "down 0 left\n wait 4.5\n expect solved=1 wrong=0"},
    {"AManWhoIsPulledOutOfTheCarWalks", 43,
     "drag driver driver+-300,100\n down 0 left\n wait 5\n expect solved=1 wrong=0"},
    {"ARabbitHeldSinceBeforeTheStartStaysPut", 51,
     "down 0 theRabbit\n down 1 btStart\n up 1\n wait 8\n expect solved=1 wrong=0"},
    {"AFalseStartLosesAndTheNextRaceCanBeWon", 51,
     "tap theRabbit\n wait 5\n expect solved=0 wrong=1\n tap button\n"
     "tap btStart\n down 0 theRabbit\n wait 8\n expect solved=1 wrong=1"},
    {"ARabbitLetGoTooSoonStillWins", 51,
     "tap btStart\n down 0 theRabbit\n wait 1\n up 0\n wait 6\n expect solved=0 wrong=1"},
    {"BikesAreLockedDuringTheRace", 80,
     "tap btStart\n drag BikeTurtle theRabbit 0.1\n wait 4\n expect solved=0 wrong=1"},
    // The last drag swaps the bikes only if the motorbike is back under the rabbit.
    {"AStrayDropGivesBothTheirOwnBikesBack", 80,
     "drag BikeRabbit theTurtle\n drag BikeRabbit posEnd\n drag theRabbit theTurtle\n"
     "tap btStart\n wait 4\n expect solved=1 wrong=0"},
    {"LettingGoOverTheGapBreaksTheBridge", 96,
     "tap goBtn\n down 0 coverBtn\n wait 3.5\n expect wrong=0\n up 0\n wait 5\n"
     "expect solved=0 wrong=1"},
    {"AKangarooThatNeverJumpsHitsTheFirstHurdle", 101, "wait 3\n expect solved=0 wrong=1"},
    {"AKangarooStillInTheAirMeetsTheBird", 101,
     "wait 1.6\n key Space\n wait 1.2\n key Space\n wait 1\n expect wrong=1"},
    {"ACactusEndsTheRunAndTheRestartRunsAgain", 135,
     "down 0 right\n wait 2.4\n up 0\n expect wrong=1\n tap button\n wait 0.1\n"
     "down 0 right\n wait 0.6\n key Space\n wait 1\n key Space\n wait 1\n up 0\n expect wrong=1"},
    {"ATapAfterTheTurtleArrivesKeepsTheWin", 98,
     "wait 8.3\n expect solved=0\n tap faster\n wait 1.5\n expect solved=1 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(MiniGames, LevelCases, testing::ValuesIn(kCases));

TEST(MiniGames, TheDinosaurJumpsOnlyFromTheGround) {
  Playtest game({.level = 33});
  const Node* dinosaur = InLevel("card/dinos");
  game.Run("tap btStart\n wait 0.3");
  const float ground = dinosaur->LocalPosition().y;
  game.Run("tap btnJump\n wait 0.3\n tap btnJump");
  EXPECT_GT(dinosaur->LocalPosition().y, ground + 100);
  game.Run("wait 0.7");
  EXPECT_NEAR(dinosaur->LocalPosition().y, ground, 3);
  game.Run("tap btnJump\n wait 0.3");
  EXPECT_GT(dinosaur->LocalPosition().y, ground + 100);
}

TEST(MiniGames, LeavingTheCrashedDinosaurStartsTheClock) {
  Playtest game({.level = 33});
  game.Run("tap btStart\n wait 4");
  ASSERT_EQ(Time::Scale(), 0);
  GameViewMgr::View()->CloseGame();
  game.Run("wait 0.1");
  EXPECT_EQ(Time::Scale(), 1);
}

// Leaps over the four hurdles of level 101 and under none of its birds.
constexpr const char* kCleanRun =
    "wait 1.6\n key Space\n wait 2.2\n key Space\n wait 1.1\n key Space\n wait 2.2\n key Space\n";

TEST(MiniGames, TheKangarooLeapsOnceUntilItLands) {
  Playtest game({.level = 101});
  const Node* kangaroo = InLevel("card/kangaroo");
  game.Run("wait 0.2");
  const float ground = kangaroo->LocalPosition().y;
  game.Run("tap btnJump\n wait 0.25");
  const float single = kangaroo->LocalPosition().y;
  EXPECT_GT(single, ground + 100);
  game.Run("key Space\n wait 0.6");
  EXPECT_NEAR(kangaroo->LocalPosition().y, ground, 3);
  game.Run("key Space\n wait 0.25");
  EXPECT_NEAR(kangaroo->LocalPosition().y, single, 10);  // A tap takes a frame longer.
}

TEST(MiniGames, AfterACrashTheCourseFreezesButGoesOnComing) {
  Playtest game({.level = 101});
  game.Run("wait 2.5\n expect wrong=1");
  const Node* hurdle = InLevel("card/objectTemplate/hurdle1");
  const Node* bird = InLevel("card/objectTemplate/bird1");
  const Vec2 hurdleAt = hurdle->LocalPosition();
  game.Run("wait 1");
  EXPECT_EQ(hurdle->LocalPosition(), hurdleAt);
  EXPECT_TRUE(bird->ActiveSelf());
  EXPECT_TRUE(InLevel("restatPanel")->ActiveSelf());
}

// Once the finish is reached, nothing that comes by is judged any more.
TEST(MiniGames, AWonRaceCannotBeLostOrWonAgain) {
  Playtest game({.level = 101});
  game.Run(kCleanRun);
  game.Run("wait 4\n expect wrong=0");
  ASSERT_EQ(game.State("solved"), "0");  // The popup has not opened yet.
  Node* hurdle = InLevel("card/objectTemplate/hurdle1");
  hurdle->SetActive(true);
  hurdle->SetPosition(InLevel("card/kangaroo")->Position());
  game.Run("wait 2\n expect solved=1 wrong=0");
  EXPECT_FALSE(InLevel("restatPanel")->ActiveSelf());
}

TEST(MiniGames, TheHillsScrollOneWayAtATimeAndStopAtBothEnds) {
  Playtest game({.level = 135});
  const Node* map = InLevel("card/mapObj");
  game.Run("down 0 left\n wait 1\n up 0");
  EXPECT_EQ(map->LocalPosition().x, 0);
  game.Run("down 0 right\n wait 0.5\n down 1 left\n wait 0.5");
  EXPECT_LT(map->LocalPosition().x, -400);  // Still running right.
  game.Run("up 1\n wait 9\n up 0");
  EXPECT_EQ(map->LocalPosition().x, InLevel("card/mapEnd")->LocalPosition().x);
}

TEST(MiniGames, TheCoinSellsTheFifthPresentOnlyAfterFourAndOnTheThirdTap) {
  Playtest game({.level = 135});
  InLevel("card/mapObj")->SetLocalX(InLevel("card/mapEnd")->LocalPosition().x);
  const Node* capsule = InLevel("card/mapObj/machine/capsule");
  const float inside = capsule->LocalPosition().x;
  game.Run("tap coin\n tap coin\n tap coin\n wait 1");
  EXPECT_EQ(capsule->LocalPosition().x, inside);
  for (const char* gift : {"gift1", "gift2", "gift3", "gift4"}) {
    InLevel(fmt::format("card/mapObj/{}/present", gift))
        ->SetPosition(InLevel("card/kangaroo")->Position());
    game.Run("wait 0.1");
  }
  game.Run("tap coin\n tap coin\n wait 1");
  EXPECT_EQ(capsule->LocalPosition().x, inside);  // The taps before the four counted for nothing.
  game.Run("tap coin\n wait 1.6\n expect solved=1 wrong=0");
  EXPECT_NE(capsule->LocalPosition().x, inside);
}

TEST(MiniGames, LettingGoOfTheGateDoesNotSeatABoyWhoIsCaught) {
  Playtest game({.level = 99});
  game.Run("down 0 gateObj\n wait 4.8\n up 0");
  EXPECT_EQ(InLevel("card/wayOut/player")->Get<Animator>()->CurrentClip(), "get_hit");
}

}  // namespace
