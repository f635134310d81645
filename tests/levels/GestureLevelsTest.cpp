// The levels that are won by a hold, several fingers, a pinch, a shake or turning the phone over.

#include <fmt/core.h>

#include "engine/window/phone/StandInPhone.h"
#include "levels/common/mechanisms/gestures/PinchShort.h"
#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/script/Target.h"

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
    // One firm pinch makes it small enough to leave; a third of that does not.
    {"OnePinchToAThirdFitsTheCanoeThroughTheNeck", 131,
     "pinch canoScale 0.3\n wait 0.3\n tilt 0.64 -0.77 0\n wait 1.5", "solved=1 wrong=0"},
    {"APinchToTwoThirdsLeavesTheCanoeTooBig", 131,
     "pinch canoScale 0.67\n wait 0.6\n tilt 0.64 -0.77 0\n wait 1.5", "solved=0 wrong=0"},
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
// under the finger and its ring shows; a tap too short to count still rocks it, and its ring stays
// a moment in another colour, draining, so that "not long enough" is seen, before it goes.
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
    const Image* fill = ring->Find("fill")->Get<Image>();
    const Color filling = fill->color;
    game.Run("up 0\n wait 0.1");
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_NE(fill->color, filling);
    EXPECT_GT(std::abs(thing->LocalAngle()), 1);
    game.Run("wait 0.7");
    EXPECT_FALSE(ring->ActiveSelf());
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

// Only a tip moves the canoe: dragged anywhere, at either size, it strains a little way after the
// finger, still inside the glass, and springs back to where it lay with a rock.
TEST(Level131, TheCanoeCannotBeDraggedOutOfTheBottle) {
  Playtest game({.level = 131});
  const Node* canoe = InGameView("canoScale");
  const Vec2 home = canoe->LocalPosition();
  const float rest = canoe->LocalAngle();
  const Rect glass = WorldRect(InGameView("glass"));
  for (const char* pinch : {"", "pinch canoScale 0.3\n wait 0.6"}) {
    SCOPED_TRACE(pinch);
    game.Run(pinch);
    for (const char* away : {"+450,0", "+-450,0", "+0,-300", "+0,300", "+450,-300", "+450,300"}) {
      SCOPED_TRACE(away);
      game.Run(fmt::format("down 0 canoScale\n move 0 canoScale{} 0.3", away));
      EXPECT_TRUE(Inside(WorldRect(canoe), glass));
      EXPECT_GT(glm::distance(canoe->LocalPosition(), home), 5);
      game.Run("up 0\n wait 0.05");
      EXPECT_NE(canoe->LocalAngle(), rest);
      game.Run("wait 0.6");
      EXPECT_LT(glm::distance(canoe->LocalPosition(), home), 0.01f);
      EXPECT_FLOAT_EQ(canoe->LocalAngle(), rest);
    }
  }
  game.Run("expect solved=0 wrong=0");
  game.Finish();
}

// The freed cat lands on the floor in front of the chest, its feet lower than the chest's, and
// well inside the picture.
TEST(Level156, TheFreedCatLandsOnTheFloorInFrontOfTheChest) {
  Playtest game({.level = 156});
  game.Run("drag theHammer chest\n wait 0.6\n drag key padlock\n wait 0.5\n shake\n wait 1");
  game.Run("expect solved=1");
  const Node* cat = InLevel("cat");
  EXPECT_LT(WorldRect(cat).min.y, WorldRect(InLevel("chest")).min.y - 20 / 222.f);
  EXPECT_TRUE(Inside(WorldRect(cat), WorldRect(InLevel("card/backdrop"))));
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
        Case{166, "FireScale", "card/balloon/FireScale", 1.5f, 3},
        Case{192, "mouseScale", "card/mouseScale", 0.6f, 0.2f},
        Case{131, "canoScale", "card/canoScale", 0.67f, 0.3f},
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

// The window's mouse wheel pinches with two fingers that lift at the end of their reach and take a
// new grip while it turns, and lift for good a short pause after its last click. Its pinch is let
// go only then: a bulb shrunk by three clicks, short of its size, breathes once, after the wheel
// has stopped, and not at the grip it takes on the way.
TEST(PinchShort, TheWheelsPinchIsLetGoOnceItStops) {
  Playtest game({.level = 209});
  game.Run("wait 0.3");
  const PinchShort* cue = InLevel("bulb/picture")->Get<PinchShort>();
  StandInPhone phone;
  phone.TurnWheel(Target::Parse("bulb").Locate(GameViewMgr::View()->currentLevel), -3);
  int grips = 0, breaths = 0;
  bool held = false, breathing = false;
  for (int frame = 0; frame < 90; ++frame) {
    phone.Step(1.f / 60);
    game.StepFrame();
    const bool holds = !phone.FingerMarks().empty();
    grips += holds && !held;
    breaths += cue->IsBreathing() && !breathing;
    EXPECT_FALSE(cue->IsBreathing() && holds) << "breathing while the wheel pinches";
    held = holds;
    breathing = cue->IsBreathing();
  }
  EXPECT_EQ(grips, 2);
  EXPECT_EQ(breaths, 1);
  EXPECT_GT(InLevel("bulb/picture")->LocalScale().x, cue->goal);
  game.Run("expect solved=0");
  game.Finish();
}

// A thing to pinch to a size is brought there by one wide spread (or firm pinch) of the fingers on
// a small phone and on a large one alike, while half of one leaves it short, so that the player
// sees the dashed outline of the way still to go rather than being asked for a second try.
TEST(PinchRate, OnePinchReachesTheSizeThatCountsAndHalfOfOneDoesNot) {
  struct Case {
    int level;
    const char* pinched;  // Where the fingers go.
    const char* thing;    // The node that the pinch scales.
    float goal;           // The scale that counts.
  };
  for (const char* screen : {"720x1280", "1080x2340"}) {
    for (const Case c :
         {Case{140, "sunScale", "sunScale", 0.75f}, Case{141, "FireScale", "FireScale", 0.75f},
          Case{166, "FireScale", "card/balloon/FireScale", 0.8f},
          Case{236, "SitScale", "card/SitScale", 1}, Case{208, "objScale", "objScale", 0.77f},
          Case{209, "bulb", "bulb/picture", 1}, Case{192, "mouseScale", "card/mouseScale", 1},
          Case{228, "TruckScale+0,40", "card/TruckScale", 0.15f}}) {
      SCOPED_TRACE(fmt::format("level {} on {}", c.level, screen));
      // A spread of the fingers to `apart` times their gap grows it; a pinch to `together` shrinks
      // it.
      const auto scaleAfter = [&](float apart, float together) {
        Playtest game({.level = c.level, .screen = screen});
        const Node* thing = InLevel(c.thing);
        const bool grows = c.goal > thing->LocalScale().x;
        game.Run(fmt::format("pinch {} {}", c.pinched, grows ? apart : together));
        const float scale = thing->LocalScale().x;
        game.Finish();
        return grows ? scale - c.goal : c.goal - scale;  // Past the goal when positive.
      };
      EXPECT_GE(scaleAfter(3, 0.3f), 0);
      EXPECT_LT(scaleAfter(1.5f, 0.5f), 0);
    }
  }
}

}  // namespace
