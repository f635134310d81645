// The levels that are won by a hold, several fingers, a pinch, a shake or turning the phone over.

#include <fmt/core.h>

#include "levels/common/mechanisms/gestures/PinchShort.h"
#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr LevelCase kCases[] = {
    {"ShortHoldsDoNotAddUp", 29, "down 0 eyes\n wait 0.9\n up 0\n down 0 eyes\n wait 0.9\n up 0",
     "solved=0 wrong=0"},
    {"LettingGoOfThePigEarlyIsWrong", 59, "down 0 nose\n wait 2.8\n up 0", "solved=0 wrong=1"},
    {"TwoFingersOnOneSockCountOnce", 32, "down 0 sock1\n down 1 sock1+0,40\n up 0",
     "solved=0 wrong=1"},
    {"SocksInTurnAreNoPair", 32, "tap sock1\n tap sock2", "solved=0 wrong=2"},
    {"APinchGoesOnBeyondASmallObject", 69,
     "down 0 btMouse\n down 1 btMouse+0,-400\n move 0 btMouse+0,300 0\n up 0\n up 1",
     "solved=1 wrong=0"},
    {"APinchElsewhereDoesNothing", 69, "pinch btMouse+0,-30 1.3\n pinch txtQuestion 4",
     "solved=0 wrong=0"},
    {"AFarDropOfTheElephantIsIgnored", 38,
     "pinch fridgeScale+0,-80 4\n drag theElephant+0,-100 theElephant+0,-400", "solved=0 wrong=0"},
    {"AStrokeIsOneWrongAnswer", 93, "drag catSleep catSleep+80,0", "solved=0 wrong=1"},
    {"AWeakShakeDoesNothing", 93, "tilt 3.4 0 0", "solved=0"},
    {"TheBoltNeedsLessOfAShake", 31, "tilt 3.2 0 0\n tap theBolt", "solved=1 wrong=0"},
    {"AStrongAccelerationIsScaledBeforeItCountsAsATurn", 45, "tilt 0 0.95 0.5\n wait 1",
     "solved=0"},
    {"TheLightsComeBackUpWhenTheSwitchIsLetGoEarly", 205,
     "down 0 switch\n wait 1.9\n up 0\n down 0 switch\n wait 1.9\n up 0", "solved=0 wrong=0"},
    {"TheCopyButtonStaysAfterTheHold", 212,
     "down 0 puppy\n wait 3.8\n up 0\n down 0 puppy\n wait 3.8\n up 0\n expect solved=0\n"
     "down 0 puppy\n wait 4.3\n up 0\n wait 3\n tap copyButton",
     "solved=1 wrong=0"},
    // The scissors are tapped while the copy trots out, and again once it has.
    {"NothingIsJudgedOnceThePuppyIsCopied", 212,
     "down 0 puppy\n wait 4.3\n up 0\n tap copyButton\n wait 0.3\n tap scissors\n wait 0.9\n"
     "tap scissors\n drag teddy puppy 0.2",
     "solved=1 wrong=0"},
    {"TheKeyIsOutOfReachInTheBox", 37, "drag TransformKey theLock", "solved=0 wrong=1"},
    {"TheKeyCannotBeLostInTheBox", 37,
     "tilt 0 1 0\n wait 1\n drag TransformKey theBox\n drag TransformKey theLock",
     "solved=1 wrong=0"},
    {"TippingTheCanoeBeforeItFitsOnlyKnocksIt", 131, "tilt 0.64 -0.77 0\n wait 1.5",
     "solved=0 wrong=0"},
    {"ATipOfHalfGravityLaunchesTheSmallCanoe", 131, "pinch canoScale 0.2\n tilt 0.5 -0.87 0",
     "solved=1 wrong=0"},
    {"ATipJustShortOfHalfLeavesItInside", 131, "pinch canoScale 0.2\n tilt 0.49 -0.87 0",
     "solved=0 wrong=0"},
    {"TheSlimMouseNeedNotStopAtTheDoorwaysEdge", 192,
     "pinch mouseScale 0.2\n drag mouseScale tfCheckWrong+40,0", "solved=0 wrong=0"},
    {"AHalfPinchedLorryIsStillTooBig", 228, "pinch TruckScale+0,40 0.5", "solved=0 wrong=0"},
    {"TheCameraIsNotJudgedOnceThePhotoIsTaken", 136,
     "down 0 kid1\n down 1 kid2\n down 2 kid3\n up 0\n up 1\n up 2\n tap camera",
     "solved=1 wrong=0"},
    {"AfterTheBombHasGoneOffNoCutIsJudged", 173,
     "tap redWire/sag\n tap greenWire/sag\n down 0 redWire/sag\n down 1 greenWire/sag\n up 0\n up "
     "1",
     "solved=0 wrong=1"},
    {"ATouchOnTheFlameBesideTheGreenWireCutsNothing", 173,
     "tap imgBoom/flame\n pinch imgBoom/flame 2\n wait 1.5", "solved=0 wrong=0"},
    {"TheBKeyAloneSetsTheBombOff", 173, "key b", "solved=0 wrong=1"},
    {"ADecoyIsNotJudgedOnceTheDoorIsOpen", 213,
     "down 0 key1\n down 1 key2\n down 2 key3\n up 0\n up 1\n up 2\n drag drill door",
     "solved=1 wrong=0"},
    {"TheCatIgnoresAShakeWhileTheCageIsLocked", 156,
     "shake\n wait 1\n drag theHammer chest\n shake\n wait 1\n drag key padlock",
     "solved=0 wrong=0"},
    {"TheFreedCatIsNoWrongAnswer", 156,
     "drag theHammer chest\n drag key padlock\n shake\n wait 0.3\n tap cat", "solved=1 wrong=0"},
    {"TheKeysNumberIsAGuessUntilTheChestOpens", 162,
     "tap inputField\n type 12\n tap btOK\n wait 1.5\n tilt 0 0.8 0.3\n wait 1\n tap btOK",
     "solved=0 wrong=2"},
    {"TheLadyIsOnlyCaughtOnceTheRingHasFallen", 164,
     "tap thief\n tap hat\n shake\n wait 1\n tap hat", "solved=1 wrong=2"},
    {"AWonCaseTakesNoMoreAccusations", 164,
     "shake\n wait 1\n tap thief\n wait 0.3\n tap thief_2\n shake\n tap thief_2",
     "solved=1 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(Gestures, LevelCases, testing::ValuesIn(kCases));

// The thing to hold answers a press from its first frames, not only once the time is up: it gives
// under the finger and its ring shows; a tap too short to count still rocks it.
TEST(HoldLevels, APressShowsAtOnceAndATapRocks) {
  struct Held {
    int level;
    const char* thing;
  };
  for (const Held held :
       {Held{205, "switch"}, Held{212, "card/dogs/puppy"}, Held{214, "card/phone"}}) {
    SCOPED_TRACE(held.level);
    Playtest game({.level = held.level});
    const Node* thing = InLevel(held.thing);
    const Node* ring = thing->Find("ring");
    game.Run(fmt::format("down 0 {}\n wait 0.1", held.thing));
    EXPECT_LT(thing->LocalScale().y, 0.95f);
    EXPECT_TRUE(ring->ActiveSelf());
    game.Run("up 0\n wait 0.1");
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_GT(std::abs(thing->LocalAngle()), 1);
    game.Run("expect solved=0 wrong=0");
  }
}

TEST(Level192, TheStuckMouseStaysStuckASecondAndThenTheKitchenStartsAgain) {
  Playtest game({.level = 192});
  game.Run("down 0 mouseScale\n move 0 hole 0.3\n up 0\n wait 0.8\n expect wrong=1");
  EXPECT_GE(InGameView("mouseScale")->Position().x, InGameView("tfCheckWrong")->Position().x);
  game.Run("wait 0.4");
  const Node* fresh = InGameView("mouseScale");
  EXPECT_LT(fresh->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(fresh->LocalScale().x, 1.8f);
  game.Run("wait 2\n expect wrong=1");
}

// Dragged anywhere, at either size, the canoe stays within the glass, and knocks against it; let
// go, it settles back where it lay. Only a canoe small enough to leave may enter the neck.
TEST(Level131, TheCanoeCannotBeDraggedOutOfTheBottle) {
  Playtest game({.level = 131});
  const Node* canoe = InGameView("canoScale");
  const Vec2 home = canoe->LocalPosition();
  const float rest = canoe->LocalAngle();
  const Rect body = WorldRect(InGameView("body"));
  const Rect neck = WorldRect(InGameView("neck"));
  const Rect glass = WorldRect(InGameView("glass"));
  for (const char* pinch : {"", "pinch canoScale 0.2\n wait 0.3"}) {
    SCOPED_TRACE(pinch);
    game.Run(pinch);
    const bool small = *pinch != 0;
    for (const char* away : {"+450,0", "+-450,0", "+0,-300", "+0,300", "+450,-300", "+450,300"}) {
      SCOPED_TRACE(away);
      // A quick flick, so that the knock is seen while the canoe still rocks from it.
      game.Run(fmt::format("down 0 canoScale\n move 0 canoScale{} 0.05\n wait 0.03", away));
      EXPECT_TRUE(Inside(WorldRect(canoe), glass));
      if (!small) {
        EXPECT_TRUE(Inside(WorldRect(canoe), body));
      }
      EXPECT_LE(WorldRect(canoe).max.x, neck.max.x);
      EXPECT_NE(canoe->LocalAngle(), rest);
      game.Run("up 0\n wait 0.8");
      EXPECT_LT(glm::distance(canoe->LocalPosition(), home), 0.5f);
    }
  }
  game.Run("down 0 canoScale\n move 0 canoScale+450,0 0.3\n wait 0.05");
  EXPECT_GT(WorldRect(canoe).max.x, body.max.x);
  game.Run("up 0\n wait 0.8\n expect solved=0 wrong=0");
  game.Finish();
}

// Launched, it comes to rest on the water well inside the picture, even after a drag into the neck.
TEST(Level131, TheLaunchedCanoeEndsWellInsideTheCard) {
  Playtest game({.level = 131});
  game.Run(
      "pinch canoScale 0.2\n wait 0.3\n down 0 canoScale\n move 0 canoScale+450,0 0.3\n"
      "tilt 0.64 -0.77 0\n up 0\n wait 2.2\n expect solved=1");
  const float margin = 40 / 222.f;  // World units.
  const Rect card = WorldRect(InLevel("card/backdrop")).Grown(Vec2(-margin));
  EXPECT_TRUE(Inside(WorldRect(InGameView("picture")), card));
  game.Finish();
}

// The hedgehog rolls downhill along the screen, as a ball would: tipped onto its right side the
// phone sends it right and no higher, and lying flat it leaves it where it is.
TEST(Level133, TheHedgehogRollsTheWayThePhoneTips) {
  Playtest game({.level = 133});
  const Node* hedgehog = InLevel("ball");
  const Vec2 start = hedgehog->Position();
  game.Run("tilt 0 0 -1\n wait 1");
  EXPECT_LT(glm::distance(hedgehog->Position(), start), 0.01f);
  game.Run("tilt 1 0 0\n wait 1");
  EXPECT_GT(hedgehog->Position().x, start.x + 0.2f);
  EXPECT_LT(hedgehog->Position().y, start.y + 0.01f);
  game.Run("tilt -1 0 0\n wait 2");
  EXPECT_LT(hedgehog->Position().x, start.x);
  game.Run("expect solved=0 wrong=0");
  game.Finish();
}

// Home, the mouse steps into its doorway and vanishes there, never past the hole's right side.
TEST(Level192, TheSlimMouseGoesIntoTheHoleAndNotPastIt) {
  Playtest game({.level = 192});
  game.Run("pinch mouseScale 0.2\n wait 0.3\n down 0 mouseScale\n move 0 hole+200,0 0.3");
  const Rect hole = WorldRect(InGameView("hole"));
  const Node* body = InGameView("body");
  for (int step = 0; step < 8; ++step) {
    SCOPED_TRACE(step);
    game.Run("wait 0.1");
    EXPECT_LE(WorldRect(body).max.x, hole.max.x);
  }
  EXPECT_TRUE(Inside(WorldRect(body), hole));
  game.Run("up 0\n wait 0.5\n expect solved=1 wrong=0");
  game.Finish();
}

// A button pinched anywhere near the other eye's size is taken to the empty place and made exactly
// that size there; once in place no pinch changes it.
TEST(Level208, ThePlacedEyeTakesTheOtherEyesSizeAndKeepsIt) {
  Playtest game({.level = 208});
  const Node* button = InGameView("objScale");
  game.Run("pinch objScale 0.22\n wait 0.5");
  EXPECT_NE(button->LocalScale().x, 0.7f);
  game.Run("drag objScale teddy/center\n wait 2.5\n expect solved=1 wrong=0");
  EXPECT_FLOAT_EQ(button->LocalScale().x, 0.7f);
  EXPECT_LT(glm::distance(button->Position(), InGameView("center")->Position()), 0.01f);
  game.Run("pinch objScale 3\n wait 0.5");
  EXPECT_FLOAT_EQ(button->LocalScale().x, 0.7f);
  game.Finish();
}

// The basket of eggs, which every count starts from, is not hidden under the answer field.
TEST(Level236, TheBasketStandsClearOfTheAnswerField) {
  Playtest game({.level = 236});
  EXPECT_GT(WorldRect(InGameView("basket")).min.y, WorldRect(InGameView("inputField")).max.y);
  game.Finish();
}

TEST(Level228, ALorryAtExactlyTheLimitFits) {
  Playtest game({.level = 228});
  InGameView("TruckScale")->SetLocalScale(Vec2(0.15f));
  game.Run("wait 2\n expect solved=1 wrong=0");
}

// A pinch that stops short of the size that counts is answered by a breath towards it, which
// ends where the pinch left the thing and answers nothing, and by an outline at the goal's size,
// behind a thing to grow and in front of one to shrink; a pinch to the right size, or one that
// missed the thing, by neither.
TEST(PinchShort, AShortPinchBreathesTowardsTheGoalAndARightOneDoesNot) {
  struct Case {
    int level;
    const char* pinched;  // Where the fingers go.
    const char* thing;    // The node that the pinch scales.
    float shortBy, rightBy;
  };
  for (const Case c :
       {Case{140, "sunScale", "sunScale", 2, 4}, Case{208, "objScale", "objScale", 0.5f, 0.2f},
        Case{228, "TruckScale+0,40", "card/TruckScale", 0.5f, 0.1f},
        Case{209, "bulb", "bulb/picture", 0.85f, 0.2f},
        Case{236, "SitScale", "card/SitScale", 1.5f, 4},
        Case{192, "mouseScale", "card/mouseScale", 0.6f, 0.2f},
        Case{171, "Mount1Scale", "card/Mount1Scale", 1.5f, 3}}) {
    SCOPED_TRACE(c.level);
    Playtest game({.level = c.level});
    const Node* thing = InLevel(c.thing);
    const PinchShort* cue = thing->Get<PinchShort>();
    ASSERT_NE(cue, nullptr);
    const Node* ghost = cue->Ghost();
    ASSERT_NE(ghost, nullptr);
    const int side = cue->goal > thing->LocalScale().x ? -1 : 1;  // Behind it, or in front.
    game.Run("wait 0.3\n pinch card/backdrop+0,-250 0.5\n wait 0.1");
    EXPECT_FALSE(cue->IsBreathing());
    EXPECT_FALSE(ghost->ActiveSelf());
    game.Run(fmt::format("pinch {} {}\n wait 0.2", c.pinched, c.shortBy));
    EXPECT_TRUE(cue->IsBreathing());
    EXPECT_TRUE(ghost->ActiveSelf());
    EXPECT_FLOAT_EQ(ghost->LocalScale().x, cue->goal);
    EXPECT_EQ(ghost->SiblingIndex() - thing->SiblingIndex(), side);
    const float breathing = thing->LocalScale().x;
    game.Run("wait 0.5\n expect solved=0");
    EXPECT_FALSE(cue->IsBreathing());
    const float left = thing->LocalScale().x;
    EXPECT_LT(std::abs(breathing - cue->goal), std::abs(left - cue->goal));
    game.Run("wait 0.3");
    EXPECT_FLOAT_EQ(thing->LocalScale().x, left);
    game.Run(fmt::format("pinch {} {}\n wait 0.1", c.pinched, c.rightBy));
    EXPECT_FALSE(cue->IsBreathing());
    EXPECT_FALSE(ghost->ActiveSelf());
    game.Finish();
  }
}

}  // namespace
