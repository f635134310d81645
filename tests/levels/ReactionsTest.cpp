// The answers to moves that do not solve a level: a wrong mark, or a small reaction of the thing
// touched, and never a wrong mark for the winning move.

#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr LevelCase kCases[] = {
    {"APinchOnTheDustIsWrong", 46, "pinch dust+-220,0 0.5", "solved=0 wrong=1"},
    {"HoldingOneAnimalIsNoPinch", 46, "down 0 theCat\n down 1 dust+-220,0\n up 1\n up 0",
     "solved=0 wrong=0"},
    {"TheLightLeftOnTheCanIsWrong", 83, "tap can", "solved=0 wrong=1"},
    {"TheLightOnTheDiamondIsNoMiss", 83, "tap diamodObj", "solved=1 wrong=0"},
    {"TappingTheWordIsNoWrongAnswer", 82, "wait 1.5\n tap StopText", "solved=0 wrong=0"},
    {"StrokesInARowAreOnePetting", 29,
     "drag head+-150,-60 head+150,-60\n drag head+150,-60 head+-150,-60\n"
     "drag head+-150,-60 head+150,-60",
     "solved=0 wrong=1"},
    {"PettingAgainLaterIsAnotherWrongAnswer", 29,
     "drag head+-150,-60 head+150,-60\n wait 2\n drag head+-150,-60 head+150,-60",
     "solved=0 wrong=2"},
    {"TheDucksEyeIsACircleToo", 23, "tap duck", "solved=0 wrong=1"},
    {"TheDotOverTheHookStillWins", 23, "tap theDot+0,-30", "solved=1 wrong=0"},
    {"ABouncedBusKeepsItsNumberInReach", 78, "tap bus\n wait 0.5\n drag the78 display",
     "solved=1 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(Reactions, LevelCases, testing::ValuesIn(kCases));

float AngleAfter(Playtest& game, std::string_view node, std::string_view script) {
  game.Run(script);
  return InGameView(node)->LocalAngle();
}

TEST(Reactions, ATapRocksAThingAndItComesToRest) {
  Playtest game({.level = 96});
  const float rest = InGameView("eagle")->LocalAngle();
  EXPECT_NE(AngleAfter(game, "eagle", "tap eagle\n wait 0.03"), rest);
  EXPECT_FLOAT_EQ(AngleAfter(game, "eagle", "tap eagle\n wait 0.1\n tap eagle\n wait 0.6"), rest);
  game.Finish();
}

TEST(Reactions, ADragIsNoTap) {
  Playtest game({.level = 82});
  game.Run("wait 1.5");
  const float rest = InGameView("StopText")->LocalAngle();
  EXPECT_EQ(AngleAfter(game, "StopText", "down 0 StopText\n move 0 StopText+0,200 0.3"), rest);
  EXPECT_EQ(AngleAfter(game, "StopText", "up 0\n wait 0.03"), rest);
  EXPECT_NE(AngleAfter(game, "StopText", "tap StopText\n wait 0.03"), rest);
  game.Finish();
}

// A walker rocks from the rig inside it, since the Wiggle on the walker itself would take its
// steps for a drag.
TEST(Reactions, AWalkingZombieRocksWhereItIsTapped) {
  Playtest game({.level = 99});
  game.Run("wait 1");
  const Node* rig = InGameView("first")->Find("rig");
  const float rest = rig->LocalAngle();
  game.Run("tap first+0,-100\n wait 0.05");
  EXPECT_NE(rig->LocalAngle(), rest);
  game.Run("wait 0.6");
  EXPECT_FLOAT_EQ(rig->LocalAngle(), rest);
  game.Finish();
}

}  // namespace
