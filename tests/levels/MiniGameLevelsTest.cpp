// The ways to lose, and the near misses, of the levels that are small games.

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "game/view/GameViewMgr.h"
#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

// Rows without an outcome state theirs in an expect of their own, at a moment they choose; the
// others get the two seconds that the Hold test adds. Some rows close in on a limit from both
// sides: the middle flame does not pass at a tilt of -0.49 and does at -0.5, and a wrong leap is
// not yet a loss after 0.9 seconds but is after 1.1. The count of losses outlives a restart, so
// solved=1 wrong=1 means one race lost and a later one won. The waits follow the pace of the
// levels and must change with it.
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
    {"AHatDroppedCloseSlipsBackOnTheTurtle", 117,
     "drag theMu theTurtle+150,0\n tap btStart\n wait 5\n expect solved=0 wrong=1"},
    {"AHatTakenOffDuringARaceCountsFromTheNext", 117,
     "tap btStart\n drag theMu theTurtle+40,-420\n wait 5\n expect solved=0 wrong=1\n"
     "tap button\n tap btStart\n wait 3\n expect solved=1 wrong=1"},
    // Two taps before the loss and one after make no hole.
    {"ALostRaceFillsTheHoleInAgain", 177,
     "tap imgTrap\n tap imgTrap\n tap btStart\n wait 5\n tap button\n"
     "tap imgTrap\n tap btStart\n wait 5\n expect solved=0 wrong=2"},
    {"AHoleDugDuringTheRaceStillCatchesTheRabbit", 177,
     "tap btStart\n tap imgTrap\n tap imgTrap\n tap imgTrap\n wait 7\n expect solved=1 wrong=0"},
    // Grabbed, the line's middle goes to the finger, which leaves its top above the rabbit's
    // middle.
    {"ALineLoweredPartWayStillCatchesTheRabbit", 179,
     "drag posEnd posEnd+0,20\n tap btStart\n wait 5\n expect solved=0 wrong=1"},
    {"ALineRaisedAfterTheRabbitHasGoneByStillLetsTheTurtleCross", 179,
     "drag posEnd posEnd+0,400\n tap btStart\n wait 4.5\n drag posEnd posEnd+0,-400\n wait 3\n"
     "expect solved=1 wrong=0"},
    {"ANeckStrokedBackToTheLeftShrinks", 182,
     "down 0 theHeadTurtle\n move 0 theHeadTurtle+200,0 1\n move 0 theHeadTurtle+-200,0 1\n up 0\n"
     "tap btStart\n wait 6\n expect solved=0 wrong=1"},
    {"AFingerMovedStraightDownStillStretchesTheNeck", 182,
     "down 0 theHeadTurtle\n move 0 theHeadTurtle+0,300 2.5\n up 0\n wait 0.5\n expect solved=1 "
     "wrong=0"},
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

    // The palm of level 178: its fronds go right, left, right, right, left, left.
    {"ALeapToASideWithNoFrondDropsTheMonkey", 178,
     "tap leftBtn\n wait 0.9\n expect wrong=0\n wait 0.2\n expect wrong=1"},
    {"ATapWhileTheTreeSlidesIsNoLeap", 178, "tap rightBtn\n wait 0.05\n tap rightBtn",
     "solved=0 wrong=0"},
    {"TheMonkeyStaysOnTheTreeUntilTheLastFrond", 178,
     "drag monkey topWord\n tap rightBtn\n wait 0.5\n tap leftBtn\n wait 0.5\n"
     "tap rightBtn\n wait 0.5\n tap rightBtn\n wait 0.5\n tap leftBtn\n wait 0.5\n"
     "drag monkey topWord",
     "solved=0 wrong=0"},
    {"OnlyAirIsLeftOfTheLastFrond", 178,
     "key Right\n wait 0.5\n key Left\n wait 0.5\n key Right\n wait 0.5\n key Right\n wait 0.5\n"
     "key Left\n wait 0.5\n key Left\n wait 0.5\n key Left\n wait 0.1\n drag monkey topWord",
     "solved=0 wrong=1"},
    {"OnceTheMonkeyIsOnTheWordTheSnakeIsOutOfReach", 178,
     "key Right\n wait 0.5\n key Left\n wait 0.5\n key Right\n wait 0.5\n key Right\n wait 0.5\n"
     "key Left\n wait 0.5\n key Left\n wait 0.5\n drag monkey topWord\n tap rightBtn\n key Left",
     "solved=1 wrong=0"},
};

// The tests are numbered by row, so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(MiniGames, LevelCases, testing::ValuesIn(kCases));

TEST(MiniGames, TheDinosaurJumpsOnlyFromTheGround) {
  Playtest game({.level = 33});
  const Node* dinosaur = InLevel("card/dinos");
  game.Run("tap btStart\n wait 0.3");
  const float ground = dinosaur->LocalPosition().y;
  // The second tap falls in mid-air and must neither restart nor prolong the jump, which has to be
  // over 0.7 seconds later. The third tap, from the ground, shows that the button works again.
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
  // The crash has stopped the clock. Without that the last check would prove nothing, as the scale
  // would be 1 all along, hence an assertion.
  ASSERT_EQ(Time::Scale(), 0);
  // The scale belongs to the whole program and not to the level, so left at 0 it would also hold
  // up whatever is shown next.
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
  // This key comes a quarter of a second into the leap. Obeyed, it would lift the kangaroo anew;
  // ignored, it lets the leap begun by the tap end on the ground.
  game.Run("key Space\n wait 0.6");
  EXPECT_NEAR(kangaroo->LocalPosition().y, ground, 3);
  // Measured at the same quarter second as the first leap, this one must reach the same height:
  // the key pressed in the air has left nothing behind.
  game.Run("key Space\n wait 0.25");
  EXPECT_NEAR(kangaroo->LocalPosition().y, single, 10);  // A tap takes a frame longer.
}

TEST(MiniGames, AfterACrashTheCourseFreezesButGoesOnComing) {
  Playtest game({.level = 101});
  // With no leap at all the run ends at the first hurdle, which by now stands where the crash left
  // it.
  game.Run("wait 2.5\n expect wrong=1");
  const Node* hurdle = InLevel("card/objectTemplate/hurdle1");
  const Node* bird = InLevel("card/objectTemplate/bird1");
  const Vec2 hurdleAt = hurdle->LocalPosition();
  game.Run("wait 1");
  // Compared exactly, since a frozen hurdle takes no step, however small. The bird must have come
  // on all the same.
  EXPECT_EQ(hurdle->LocalPosition(), hurdleAt);
  EXPECT_TRUE(bird->ActiveSelf());
  EXPECT_TRUE(InLevel("restatPanel")->ActiveSelf());
}

// Once the finish is reached, nothing that comes by is judged any more.
TEST(MiniGames, AWonRaceCannotBeLostOrWonAgain) {
  Playtest game({.level = 101});
  game.Run(kCleanRun);
  game.Run("wait 4\n expect wrong=0");
  // The race is won, but the win is not counted until the popup opens. The hurdle has to strike
  // within this gap, or the test would miss the time when a second verdict could slip in.
  ASSERT_EQ(game.State("solved"), "0");  // The popup has not opened yet.
  Node* hurdle = InLevel("card/objectTemplate/hurdle1");
  // The hurdle may have been hidden once it was passed, so it is shown again before it is laid on
  // the kangaroo.
  hurdle->SetActive(true);
  hurdle->SetPosition(InLevel("card/kangaroo")->Position());
  game.Run("wait 2\n expect solved=1 wrong=0");
  EXPECT_FALSE(InLevel("restatPanel")->ActiveSelf());
}

TEST(MiniGames, TheHillsScrollOneWayAtATimeAndStopAtBothEnds) {
  Playtest game({.level = 135});
  const Node* map = InLevel("card/mapObj");
  // The map starts at 0, which is one end of its way, so running left must not move it at all.
  game.Run("down 0 left\n wait 1\n up 0");
  EXPECT_EQ(map->LocalPosition().x, 0);
  // Finger 1 presses the other way while finger 0 still holds right. The button held first wins,
  // so the map must go on past -400 and not stop or turn back.
  game.Run("down 0 right\n wait 0.5\n down 1 left\n wait 0.5");
  EXPECT_LT(map->LocalPosition().x, -400);  // Still running right.
  // Lifting finger 1 must not end the run that finger 0 holds. Nine seconds are more than the rest
  // of the way takes, and the map must stop exactly at the mark and not run past it.
  game.Run("up 1\n wait 9\n up 0");
  EXPECT_EQ(map->LocalPosition().x, InLevel("card/mapEnd")->LocalPosition().x);
}

TEST(MiniGames, TheCoinSellsTheFifthPresentOnlyAfterFourAndOnTheThirdTap) {
  Playtest game({.level = 135});
  // Puts the map at its end at once, which brings the machine within reach without the run and its
  // cacti.
  InLevel("card/mapObj")->SetLocalX(InLevel("card/mapEnd")->LocalPosition().x);
  const Node* capsule = InLevel("card/mapObj/machine/capsule");
  const float inside = capsule->LocalPosition().x;
  // As many taps as will later buy the present, but with none of the four collected they must do
  // nothing.
  game.Run("tap coin\n tap coin\n tap coin\n wait 1");
  EXPECT_EQ(capsule->LocalPosition().x, inside);
  for (const char* gift : {"gift1", "gift2", "gift3", "gift4"}) {
    // A present is collected when it meets the kangaroo, so it is moved there. The wait after each
    // lets the level notice it before the next one comes.
    InLevel(fmt::format("card/mapObj/{}/present", gift))
        ->SetPosition(InLevel("card/kangaroo")->Position());
    game.Run("wait 0.1");
  }
  game.Run("tap coin\n tap coin\n wait 1");
  EXPECT_EQ(capsule->LocalPosition().x, inside);  // The taps before the four counted for nothing.
  game.Run("tap coin\n wait 1.6\n expect solved=1 wrong=0");
  EXPECT_NE(capsule->LocalPosition().x, inside);
}

// Once the four are in, a drag that pushes the coin into its slot counts as a tap, and lights a
// dot; a coin dropped anywhere else counts for nothing and goes home.
TEST(MiniGames, TheCoinPushedIntoTheSlotCountsAsATap) {
  Playtest game({.level = 135});
  InLevel("card/mapObj")->SetLocalX(InLevel("card/mapEnd")->LocalPosition().x);
  for (const char* gift : {"gift1", "gift2", "gift3", "gift4"}) {
    InLevel(fmt::format("card/mapObj/{}/present", gift))
        ->SetPosition(InLevel("card/kangaroo")->Position());
    game.Run("wait 0.1");
  }
  // A dot is lit when its image is fully opaque; each comparison adds 0 or 1 to the count.
  const auto lit = [] {
    int count = 0;
    for (const Node* dot : InLevel("card/mapObj/machine/coinDots")->Children())
      count += dot->Get<Image>()->color.a == 1;
    return count;
  };
  // Let go on the kangaroo, away from the slot, the coin must light nothing. The half second lets
  // it get home before it is dragged again.
  game.Run("drag coin kangaroo\n wait 0.5");
  EXPECT_EQ(lit(), 0);
  // One drop lies 20 off the slot and one right on it; both count, which makes two dots.
  game.Run("drag coin coinSlot+0,20\n wait 0.5\n drag coin coinSlot\n wait 0.5");
  EXPECT_EQ(lit(), 2);
  // Two pushes and one tap make the three that buy the present, so both ways share one count.
  game.Run("tap coin\n wait 1.6\n expect solved=1 wrong=0");
}

TEST(MiniGames, LettingGoOfTheGateDoesNotSeatABoyWhoIsCaught) {
  Playtest game({.level = 99});
  // Let go at 4.8 seconds, the gate is released during the attack, before the loss is counted:
  // TheRadioIsTooLateDuringAnAttack uses the same times and still finds wrong=0 there. The boy
  // must go on being hit and not sit down again.
  game.Run("down 0 gateObj\n wait 4.8\n up 0");
  EXPECT_EQ(InLevel("card/wayOut/player")->Get<Animator>()->CurrentClip(), "get_hit");
}

// Searches the whole scene and not just the level, so that a node left behind under another parent
// is counted too.
int NodesNamed(std::string_view name) {
  return static_cast<int>(std::ranges::count_if(
      Scene::ActiveNodes(), [name](const Node* node) { return node->name == name; }));
}

TEST(MiniGames, TheHatTakenOffStaysWithItsRace) {
  Playtest game({.level = 117});
  game.Run("drag theMu theTurtle+40,-420\n tap btStart\n wait 0.5");
  // Off the turtle, the hat has a new parent. It must be somewhere below the level's node, so that
  // it goes when the level goes.
  EXPECT_TRUE(GameViewMgr::View()->currentLevel->node()->Holds(InLevel("theMu")));
  game.Run("tap Reset\n wait 0.5");
  // One hat exactly: the one taken off must not stay beside that of the fresh level.
  EXPECT_EQ(NodesNamed("theMu"), 1);
  GameViewMgr::View()->CloseGame();
  game.Run("wait 0.5");
  EXPECT_EQ(NodesNamed("theMu"), 0);
}

// Let go where the racers run, the hat falls onto the grass below the track, off the start button,
// and still counts as taken away; let go over the stand, it stays there.
TEST(MiniGames, TheHatLetGoOnTheTrackFallsOntoTheGrassClearOfTheRacers) {
  Playtest game({.level = 117});
  const auto bounds = [](const Node* node) { return node->LocalToWorld().Bounds(node->OwnRect()); };
  game.Run("drag theMu theTurtle+40,-420\n wait 0.8");
  const Node* hat = InLevel("theMu");  // Off the turtle, a child of the level.
  const Vec2 put = hat->Position();
  game.Run("wait 0.5");
  // Over the stand the hat has come to rest within 0.8 seconds, and half a second more must not
  // move it.
  EXPECT_EQ(hat->Position(), put);
  game.Run("drag theMu theTurtle+330,-180\n wait 0.8");
  // Takes a point of the card from its own units to the world, so that it can be compared with the
  // hat's position.
  const float trackFoot = InLevel("card")->LocalToWorld().Point({0, -370}).y;  // The stadium's.
  EXPECT_LT(hat->Position().y, trackFoot);
  // The hat lies wholly to the right of the start button, so the tap that follows reaches the
  // button and not the hat.
  EXPECT_GT(bounds(hat).min.x, bounds(InLevel("btStart")).max.x);
  game.Run("tap btStart\n wait 3\n expect solved=1 wrong=0");
}

// Offsets are in pixels of a 720 x 1280 screen, 0.9 to a level unit; holes join within 44 units.
TEST(MiniGames, AHoleLetGoShortOfAnotherGlidesBackToItsPlace) {
  Playtest game({.level = 217});
  const Node* second = InLevel("card/grounds/hole2");
  const Vec2 home = second->Position();
  // 110 and 30 pixels are about 122 and 33 level units, some 127 in a straight line and well
  // beyond the 44 at which holes join.
  game.Run("drag hole2 hole1+110,30\n wait 0.6");
  EXPECT_LT(glm::distance(second->Position(), home), 1e-3f);
}

TEST(MiniGames, AHoleDroppedNearTwoJoinsTheFirstOfTheList) {
  Playtest game({.level = 217});
  // Hole 2 is let go 60 pixels, about 67 units, from hole 1 and joins nothing. Hole 3 is let go
  // halfway between, about 33 units from hole 1 and from the spot where hole 2 was dropped, and
  // goes to hole 1. There is no wait in between, as hole 2 would glide home meanwhile.
  game.Run("drag hole2 hole1+60,0\n drag hole3 hole1+30,0");
  const Node* first = InLevel("card/grounds/hole1");
  EXPECT_LT(Distance(InLevel("card/grounds/hole3"), first), 0.001f);
  EXPECT_GT(Distance(InLevel("card/grounds/hole2"), first), 0.2f);
}

TEST(MiniGames, ThePuppyNeverLooksOutOfAJoinedHole) {
  Playtest game({.level = 217});
  // The look-out under way at the last join ends where it began.
  game.Run("drag hole2 hole1\n drag hole3 hole1\n drag hole4 hole1\n drag hole5 hole1\n wait 1");
  const Node* puppy = InGameView("dogBtn");
  // With holes 2 to 5 joined to hole 1, these two are the ones the puppy may look out of; its
  // parent tells which it is in.
  const Node* open[] = {InLevel("card/grounds/hole1/contentDog"),
                        InLevel("card/grounds/hole6/contentDog")};
  bool seenInEach[2] = {false, false};
  // Watches for six seconds, ten looks a second, long enough for the puppy to change holes.
  for (int frame = 0; frame < 60; ++frame) {
    game.Run("wait 0.1");
    const Node* hole = puppy->Parent();
    ASSERT_TRUE(hole == open[0] || hole == open[1]);
    // The comparison is the index: 0 for hole 1 and 1 for hole 6.
    seenInEach[hole == open[1]] = true;
  }
  // A puppy that stayed in one hole would pass the loop, so both must have been seen.
  EXPECT_TRUE(seenInEach[0] && seenInEach[1]);
  // Taps the two open holes in turn, wherever the puppy is; with two holes still open this must
  // not win.
  game.Run("tap hole6+0,-60\n wait 0.2\n tap hole1+0,-60\n wait 0.2\n tap hole6+0,-60\n wait 0.2");
  game.Run("tap hole1+0,-60\n wait 2\n expect solved=0");
}

// Climbs the palm of level 178 by the fronds as they are drawn, whatever the level holds for
// their sides: the picture and the rules must agree.
TEST(MiniGames, TheFrondsAsDrawnLeadUpThePalm) {
  Playtest game({.level = 178});
  const float trunk = InLevel("card/Map/trunk")->Position().x;
  // The fronds must be listed from the lowest to the highest, as the monkey is expected at the
  // height of the next one after each leap.
  for (const Node* frond : InLevel("card/Map/points")->Children()) {
    game.Run(frond->Position().x < trunk ? "tap leftBtn\n wait 0.5" : "tap rightBtn\n wait 0.5");
    // A leap to the wrong side ends the climb, so the test stops at the first one and names its
    // frond.
    ASSERT_EQ(game.State("wrong"), "0") << frond->Name();
    EXPECT_NEAR(InLevel("monkey")->Position().y, frond->Position().y, 0.05f) << frond->Name();
  }
  game.Run("drag monkey topWord\n wait 2\n expect solved=1 wrong=0");
}

}  // namespace
