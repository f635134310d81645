// Edge cases of rubbing, curtains, clocks, dials and tap counts that the walkthroughs do not reach.

#include <glm/geometric.hpp>

#include "game/view/GameViewMgr.h"
#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr LevelCase kCases[] = {
    {"RestingFingerRubsNothing", 62, "down 0 window\n move 0 window+10,0\n wait 5", "solved=0"},
    {"DraggedDecoyRubsNothing", 62,
     "down 0 theRock\n move 0 window+190,0\n move 0 window-190,0\n move 0 window+190,0\n"
     "move 0 window-190,0\n move 0 window+190,0\n up 0",
     "solved=0 wrong=1"},
    {"RubbingBesideTheWindow", 62,
     "down 0 window+0,260\n move 0 window-300,260\n move 0 window+200,260\n"
     "move 0 window-300,260\n move 0 window+200,260",
     "solved=0"},
    {"SlowRubTakesFourSeconds", 62,
     "down 0 window\n move 0 window+150,0 1\n move 0 window-150,0 1\n move 0 window+150,0 1\n"
     "move 0 window-150,0 1",
     "solved=1"},
    // Each stroke starts where the eraser is picked up, well below the bar, which lies across the
    // middle of the world.
    {"TheEraserRubbingTheFloorWearsNothing", 132,
     "down 0 eraser\n move 0 eraser+300,0 0.2\n move 0 eraser-300,0 0.2\n"
     "move 0 eraser+300,0 0.2\n move 0 eraser-300,0 0.2\n move 0 eraser+300,0 0.2\n"
     "move 0 eraser-300,0 0.2\n move 0 eraser+300,0 0.2\n move 0 eraser-300,0 0.2\n"
     "move 0 eraser+300,0 0.2\n move 0 eraser-300,0 0.2\n wait 1",
     "solved=0 wrong=0"},
    {"LettingGoOfTheEraserEarlyIsWrong", 132,
     "down 0 eraser\n move 0 card/healthBar-200,0 0.4\n move 0 card/healthBar+200,0 0.3\n up 0",
     "solved=0 wrong=1"},
    {"ABareFingerRubsNothing", 132,
     "down 0 card/healthBar-200,0\n move 0 card/healthBar+200,0 0.3\n"
     "move 0 card/healthBar-200,0 0.3\n move 0 card/healthBar+200,0 0.3\n"
     "move 0 card/healthBar-200,0 0.3\n move 0 card/healthBar+200,0 0.3\n up 0",
     "solved=0 wrong=0"},
    // The fingerprint: a bare finger is wrong once a stroke; the tissue wipes it in three passes.
    {"EachBareStrokeOnThePrintIsOneWrong", 134,
     "down 0 card/print-250,0\n move 0 card/print+100,0 0.4\n move 0 card/print-100,0 0.4\n"
     "move 0 card/print+100,0 0.4\n up 0\n drag card/print-250,0 card/print 0.4",
     "solved=0 wrong=2"},
    {"ATapOnThePrintIsWrong", 134, "tap card/print", "solved=0 wrong=1"},
    {"TwoWipesLeaveThePrint", 134,
     "drag tissue tissue+0,-160 0.4\n wait 1.5\n down 0 tissue\n move 0 card/print-220,0 0.4\n"
     "move 0 card/print+220,0 0.5\n move 0 card/print-220,0 0.5\n up 0",
     "solved=0 wrong=0"},
    // The finger that pulled the tissue out is holding it, not rubbing bare, when it wipes on.
    {"HeldThroughItsFlightTheTissueWipesOn", 134,
     "down 0 tissue\n move 0 tissue+0,-160 0.4\n wait 1.3\n move 0 card/print+220,0 0.5\n"
     "move 0 card/print-220,0 0.5\n move 0 card/print+220,0 0.5\n up 0",
     "solved=1 wrong=0"},
    // Rubbed to and fro without ever leaving the print, the tissue wipes it all the same.
    {"OneLongScrubOverThePrintClearsIt", 134,
     "drag tissue tissue+0,-160 0.4\n wait 1.5\n down 0 tissue\n move 0 card/print 0.4\n"
     "move 0 card/print+80,0 0.2\n move 0 card/print-80,0 0.3\n move 0 card/print+80,0 0.3\n"
     "move 0 card/print-80,0 0.3\n move 0 card/print+80,0 0.3\n move 0 card/print-80,0 0.3\n"
     "wait 1\n expect solved=1\n up 0",
     "solved=1 wrong=0"},
    // In the half second in which the print fades, before the win, a tap smears nothing.
    {"ATapAsThePrintFadesIsNoSmear", 134,
     "drag tissue tissue+0,-160 0.4\n wait 1.5\n down 0 tissue\n move 0 card/print-220,0 0.4\n"
     "move 0 card/print+220,0 0.5\n move 0 card/print-220,0 0.5\n move 0 card/print+220,0 0.5\n"
     "up 0\n tap card/print",
     "solved=1 wrong=0"},
    {"StickIsCoveredByTheLolly", 39, "tap woodIce", "solved=0 wrong=1"},
    {"OneCurtainCountsOnce", 64,
     "drag theCurtain_Left theCurtain_Left-90,0\n drag theCurtain_Left theCurtain_Left-90,0",
     "solved=0"},
    {"PullingAnOpenCurtainIsNoTap", 64,
     "drag theCurtain_Left theCurtain_Left-90,0\n drag theCurtain_Left theCurtain_Left-20,0\n"
     "expect wrong=0\n tap theCurtain_Left",
     "solved=0 wrong=1"},
    {"HalfOpenCurtainCanBePulledAgain", 64,
     "drag theCurtain_Right theCurtain_Right+90,0\n drag theCurtain_Left theCurtain_Left-30,0\n"
     "wait 2\n expect solved=0\n drag theCurtain_Left theCurtain_Left-30,0",
     "solved=1 wrong=0"},
    {"ClockWakesHerWithoutTheCurtains", 64,
     "down 0 center\n move 0 center+70,0\n move 0 center+0,70 3\n move 0 center-70,0 3",
     "solved=1 wrong=0"},
    {"ClockNeedsItsHandGripped", 94,
     "down 0 center+0,-120\n move 0 center+70,0 3\n move 0 center-70,0 3", "solved=0"},
    {"NudgedGarmentStaysOn", 67,
     "drag hat hat+30,0\n drag hat hat+30,0\n drag scarf scarf+99,0\n drag boots boots+99,0\n"
     "drag leftMitten leftMitten-99,0\n drag rightMitten rightMitten+99,0\n drag coat coat+99,0",
     "solved=0 wrong=0"},
    {"DecoyDroppedNearbyCoversTheButtonAgain", 74,
     "tap theButton\n tap theButton\n tap theButton\n"
     "drag theYellowButton theYellowButton+0,-190\n tap theButton",
     "solved=0 wrong=1"},
    {"TapAfterTheNinthIsIgnored", 86,
     "tap num_1_Btn\n tap num_6_Btn\n tap num_11_Btn\n tap num_45_Btn\n tap num_60_Btn\n"
     "tap num_33_Btn\n tap num_101_Btn\n tap num_7_Btn\n tap num_81_Btn\n tap num_1_Btn",
     "solved=1 wrong=0"},
    {"TheDollKeepsHerKeyUntilSheIsUpsideDown", 237,
     "shake\n wait 1.5\n drag doll doll+60,-250\n wait 0.5\n shake\n wait 1.5\n drag key padlock",
     "solved=0 wrong=0"},
    {"ADollOnHerSideIsNotUpsideDown", 237,
     "drag doll doll+250,0\n wait 0.5\n shake\n wait 1.5\n drag key padlock", "solved=0 wrong=0"},
    {"TheWrongTotalStandsHalfASecondBeforeTheTableIsSetAgain", 235,
     "drag ball9 pocket1\n drag ball15 pocket2\n drag ball5 pocket3\n wait 0.4\n expect wrong=0\n"
     "wait 0.2\n expect wrong=1\n drag ball3 pocket1\n drag ball11 pocket2\n drag ball15 pocket3",
     "solved=0 wrong=2"},
    {"ANineRolledOnItsSideStillCountsNine", 235,
     "drag ball9 ball9+250,0\n drag ball9 pocket1\n drag ball11 pocket2\n drag ball13 pocket3",
     "solved=0 wrong=1"},
    // Half a twist leaves the first finger straight above where it came down, as a drag upwards
    // does; the 9 is turned by one finger only, so it is still a 9.
    {"ATwistIsNoRollOfTheNine", 235,
     "down 0 ball9+0,40\n down 1 ball9+0,-40\n move 0 ball9+40,0 0.15\n move 1 ball9-40,0 0.15\n"
     "move 0 ball9+0,-40 0.15\n move 1 ball9+0,40 0.15\n up 1\n up 0\n wait 0.5\n"
     "drag ball9 pocket1\n drag ball11 pocket2\n drag ball13 pocket3",
     "solved=0 wrong=1"},
    {"AFullPocketSendsTheBallBackToBePottedAgain", 235,
     "drag ball11 pocket1\n drag ball13 pocket1\n drag ball5 pocket1\n"
     "drag ball9 ball9-20,-250\n drag ball9 pocket2\n drag ball13 pocket3",
     "solved=1 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(RubDialAndTap, LevelCases, testing::ValuesIn(kCases));

// Beaten, the monster lies where it fell: neither a poke nor the knight's sword stands it up again.
TEST(Level132, TheBeatenMonsterStaysDown) {
  Playtest game({.level = 132});
  std::string rub = "down 0 eraser\n";
  for (int i = 0; i < 6; ++i)
    rub += "move 0 card/healthBar-200,0 0.3\n move 0 card/healthBar+200,0 0.3\n";
  game.Run(rub + "wait 0.8\n up 0");
  const float fallen = InLevel("card/monster")->LocalAngle();
  EXPECT_NEAR(fallen, 280, 1);  // Tipped onto its back.
  game.Run("tap card/monster\n tap knight\n wait 0.3");
  EXPECT_FLOAT_EQ(InLevel("card/monster")->LocalAngle(), fallen);
}

// Pulled out, the tissue stays in the finger, with no lag; let go, it lies on the table by the box,
// never back in it: not when the finger that pulled it out lets go, nor after a wipe.
TEST(Level134, TheTissueFollowsTheFingerAndRestsByTheBox) {
  Playtest game({.level = 134});
  Node* level = GameViewMgr::View()->currentLevel->node();
  const Node* tissue = level->Find("tissue");
  const Vec2 rest = level->Find("card/posEnd")->Position();
  constexpr float kNear = 0.05f;  // World units.

  game.Run("down 0 tissue\n move 0 tissue+0,-160 0.4\n move 0 tissue+0,-100 0.1");
  const Vec2 pulled = tissue->Position();
  game.Run("move 0 card/print-250,0 0.2");
  EXPECT_GT(glm::distance(tissue->Position(), pulled), 0.3f) << "held as it opens out";
  game.Run("wait 1.3\n up 0\n wait 0.5");
  EXPECT_LT(glm::distance(tissue->Position(), rest), kNear) << "once out";
  game.Run("drag tissue card/print+220,0 0.5\n wait 0.05");
  EXPECT_GT(glm::distance(tissue->Position(), rest), 0.3f) << "gliding, not jumping, home";
  game.Run("wait 0.5");
  EXPECT_LT(glm::distance(tissue->Position(), rest), kNear) << "after a wipe";
}

// The cup stands on the table's top, between its edges, and clear of the tissue box.
TEST(Level134, TheCupStandsOnTheTableClearOfTheBox) {
  Playtest game({.level = 134});
  const Rect cup = WorldRect(InLevel("cup")), table = WorldRect(InLevel("card/table"));
  const Rect box = WorldRect(InLevel("card/box/back"));
  EXPECT_GT(cup.min.x, table.min.x + 0.05f);
  EXPECT_LT(cup.max.x, table.max.x - 0.05f);
  EXPECT_TRUE(cup.min.x > box.max.x || cup.max.x < box.min.x);
  game.Finish();
}

}  // namespace
