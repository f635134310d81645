// The answers to moves that do not solve a level: a wrong mark, or a small reaction of the thing
// touched, and never a wrong mark for the winning move.

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/widgets/Image.h"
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
    {"ARubBegunOnTheKnockedWindowStillCleansIt", 62,
     "down 0 window\n move 0 window+130,0 0.3\n move 0 window-130,0 0.3\n"
     "move 0 window+130,0 0.3\n move 0 window-130,0 0.3\n move 0 window+130,0 0.3\n up 0",
     "solved=1 wrong=0"},
    {"ASwipeOverTheGrassBesideTheManIsNothing", 114, "drag theMan+-110,0 theMan+-110,-200",
     "solved=0 wrong=0"},
};

INSTANTIATE_TEST_SUITE_P(Reactions, LevelCases, testing::ValuesIn(kCases));

float AngleAfter(Playtest& game, std::string_view node, std::string_view script) {
  game.Run(script);
  return InGameView(node)->LocalAngle();
}

TEST(Reactions, ATapRocksAThingAndItComesToRest) {
  struct Thing {
    int level;
    const char* name;
  };
  for (const Thing thing : {Thing{96, "eagle"}, Thing{245, "scales"}, Thing{245, "jar1"},
                            Thing{251, "knob2"}, Thing{253, "glass"}}) {
    SCOPED_TRACE(thing.name);
    Playtest game({.level = thing.level});
    const std::string name = thing.name;
    const float rest = InGameView(name)->LocalAngle();
    EXPECT_NE(AngleAfter(game, name, "tap " + name + "\n wait 0.03"), rest);
    EXPECT_FLOAT_EQ(
        AngleAfter(game, name, "tap " + name + "\n wait 0.1\n tap " + name + "\n wait 0.6"), rest);
    game.Run("expect solved=0 wrong=0");
    game.Finish();
  }
}

// What is there to be dragged rocks when it is tapped, but neither while it is moved nor when it
// is let go after.
TEST(Reactions, APieceRocksWhenTappedAndNotWhenDragged) {
  struct Piece {
    int level;
    const char* name;
  };
  for (const Piece piece : {Piece{82, "StopText"}, Piece{17, "teddy"}, Piece{38, "theElephant"},
                            Piece{67, "hat"}, Piece{77, "saw"}, Piece{97, "tile1"}}) {
    SCOPED_TRACE(piece.level);
    Playtest game({.level = piece.level});
    game.Run("wait 1.5");
    const std::string name = piece.name;
    const float rest = InGameView(name)->LocalAngle();
    EXPECT_EQ(AngleAfter(game, name, "down 0 " + name + "\n move 0 " + name + "+0,-40 0.3"), rest);
    EXPECT_EQ(AngleAfter(game, name, "up 0\n wait 0.03"), rest);
    EXPECT_NE(AngleAfter(game, name, "wait 1\n tap " + name + "\n wait 0.03"), rest);
    game.Finish();
  }
}

// A drag locked until an earlier step stays where it is when pressed and dragged, and rocks, so
// that the player sees that something must come first.
TEST(Reactions, ALockedDragRefusesWithARock) {
  Playtest game({.level = 257});
  game.Run("wait 0.5");
  const Node* spoon = InGameView("spoon");
  const Vec2 at = spoon->LocalPosition();
  const float rest = spoon->LocalAngle();
  game.Run("down 0 spoon\n move 0 spoon+0,-150 0.3\n up 0\n wait 0.03");
  EXPECT_EQ(spoon->LocalPosition(), at);
  EXPECT_NE(spoon->LocalAngle(), rest);
  game.Finish();
}

// A runner rocks from the rig inside it, since a Wiggle on the runner itself would take its steps
// or its bobbing for a drag, and its limbs are swung by its clips.
TEST(Reactions, ARunnerRocksWhereItIsTapped) {
  struct Runner {
    int level;
    const char* start;
    const char* name;
    const char* rig;  // Its path from the runner.
    const char* touch;
  };
  for (const Runner runner : {Runner{99, "wait 1", "first", "rig", "first+0,-100"},
                              Runner{33, "tap btStart\n wait 1", "dinos", "body/rig", "dinos"}}) {
    SCOPED_TRACE(runner.level);
    Playtest game({.level = runner.level});
    game.Run(runner.start);
    const Node* rig = InGameView(runner.name)->Find(runner.rig);
    const float rest = rig->LocalAngle();
    game.Run(fmt::format("tap {}\n wait 0.05", runner.touch));
    EXPECT_NE(rig->LocalAngle(), rest);
    game.Run("wait 0.6");
    EXPECT_FLOAT_EQ(rig->LocalAngle(), rest);
    game.Finish();
  }
}

// What looks as if it could be handled answers the finger at once, tapped or dragged, and then
// comes to rest where it was.
TEST(Reactions, ATouchMovesTheThingTouched) {
  struct Touch {
    int level;
    const char* node;
    const char* touch;
    const char* lift;
  };
  for (const Touch touch : {Touch{131, "rim", "tap rim\n wait 0.05", ""},
                            Touch{166, "basket", "down 0 basket\n wait 0.1", "up 0"},
                            Touch{166, "limp", "down 0 limp\n move 0 limp+80,0 0.05", "up 0"},
                            Touch{171, "pack", "down 0 pack\n move 0 pack+0,-150 0.3", "up 0"},
                            Touch{240, "painter", "tap bust\n wait 0.1", ""},
                            Touch{246, "hen2Body", "tap hen2Body\n wait 0.1", ""},
                            Touch{247, "sister", "tap sister\n wait 0.1", ""},
                            Touch{251, "door", "tap door\n wait 0.1", ""}}) {
    SCOPED_TRACE(touch.node);
    Playtest game({.level = touch.level});
    const Node* node = InGameView(touch.node);
    const Affine rest = node->LocalToWorld();
    const auto offRest = [&] {
      const Affine now = node->LocalToWorld();
      return glm::distance(now.origin, rest.origin) + glm::distance(now.xAxis, rest.xAxis) +
             glm::distance(now.yAxis, rest.yAxis);
    };
    game.Run(touch.touch);
    EXPECT_GT(offRest(), 1e-3f);
    game.Run(touch.lift);
    game.Run("wait 1\n expect solved=0 wrong=0");
    EXPECT_LT(offRest(), 1e-4f);
    game.Finish();
  }
}

// The burner's flame flickers of itself, and leaps higher under a finger, as a pinch begins.
TEST(Reactions, TheBurnersFlameLeapsWhenTouched) {
  Playtest game({.level = 166});
  const Node* flame = InGameView("flame");
  const auto tallest = [&](int frames) {
    float most = 0;
    for (int frame = 0; frame < frames; ++frame) {
      game.StepFrame();
      most = std::max(most, flame->LocalScale().y);
    }
    return most;
  };
  const float idle = tallest(60);
  EXPECT_GT(idle, 1);
  game.Run("down 0 FireScale");
  EXPECT_GT(tallest(20), idle + 0.15f);
  game.Run("up 0\n wait 1\n expect solved=0 wrong=0");
  game.Finish();
}

// A drag locked until an earlier step stays where it is pressed and rocks, so the order shows.
TEST(Reactions, ALockedDragStaysAndRocks) {
  Playtest game({.level = 232});
  game.Run("wait 0.5");
  const Node* mother = InGameView("mother");
  const Vec2 at = mother->LocalPosition();
  const float rest = mother->LocalAngle();
  game.Run("down 0 mother\n move 0 mother+0,-80 0.3\n up 0\n wait 0.05");
  EXPECT_EQ(mother->LocalPosition(), at);
  EXPECT_NE(mother->LocalAngle(), rest);
  game.Finish();
}

// A thing that must be pinched to size first strains a little way after the finger, so that it
// is seen to stay, and springs back with a rock; nothing is answered.
TEST(Reactions, AThingTheWrongSizeStrainsAfterTheFingerAndSpringsBack) {
  struct Piece {
    int level;
    const char* name;
  };
  for (const Piece piece :
       {Piece{140, "sunScale"}, Piece{141, "FireScale"}, Piece{208, "objScale"}}) {
    SCOPED_TRACE(piece.level);
    Playtest game({.level = piece.level});
    game.Run("wait 1");
    const std::string name = piece.name;
    const Node* thing = InGameView(name);
    const Vec2 at = thing->LocalPosition();
    const float rest = thing->LocalAngle();
    game.Run("down 0 " + name + "\n move 0 " + name + "+-300,0 0.4");
    const float strained = glm::distance(thing->LocalPosition(), at);
    EXPECT_GT(strained, 5);
    EXPECT_LT(strained, 34);  // Its lead, 0.15 of a world unit.
    game.Run("up 0\n wait 0.05");
    EXPECT_NE(thing->LocalAngle(), rest);
    game.Run("wait 0.6\n expect solved=0 wrong=0");
    EXPECT_LT(glm::distance(thing->LocalPosition(), at), 0.01f);
    EXPECT_FLOAT_EQ(thing->LocalAngle(), rest);
    game.Finish();
  }
}

// A hand held for a hold reaches a little towards the jar, and after the finger as it moves, but
// never far; let go, it comes back to where it was, and moving it answered nothing.
TEST(Reactions, AHeldHandReachesAfterTheFingerAndComesBack) {
  Playtest game({.level = 193});
  game.Run("wait 0.5");
  const Node* hand = InGameView("hand1");
  const Node* jar = InGameView("jar");
  const Vec2 at = hand->Position();
  game.Run("down 0 hand1\n wait 0.4");
  EXPECT_LT(glm::distance(hand->Position(), jar->Position()), glm::distance(at, jar->Position()));
  const float leaning = hand->Position().x;
  game.Run("move 0 hand1+-400,300 0.4\n wait 0.3\n expect solved=0 wrong=0");
  EXPECT_LT(hand->Position().x, leaning - 0.05f);
  EXPECT_LT(glm::distance(hand->Position(), at), 0.12f + 0.15f + 0.07f);  // Lean, lead, bob.
  game.Run("up 0\n wait 0.6");
  EXPECT_LT(glm::distance(hand->Position(), at), 0.01f);
  game.Finish();
}

// The match held to the wick before it is struck: the candle shrugs and the box's side flashes,
// and nothing is answered. Once struck, the same move lights it, without the shrug.
TEST(Reactions, AnUnlitMatchAtTheWickMakesTheCandleShrug) {
  Playtest game({.level = 128});
  game.Run("wait 1\n pinch matchesScale 6\n wait 1.5");
  const Node* candle = InGameView("candle");
  const float rest = candle->LocalAngle();
  game.Run("down 0 matchObj/grip\n move 0 wick 0.5\n wait 0.05");
  EXPECT_NE(candle->LocalAngle(), rest);
  EXPECT_GT(InGameView("stripGlint")->Get<Image>()->color.a, 0);
  game.Run("up 0\n wait 0.6\n expect solved=0 wrong=0");
  game.Run("drag matchObj/grip matchesScale/box/strip\n wait 0.5");
  game.Run("down 0 matchObj/grip\n move 0 wick 0.5\n wait 0.05");
  EXPECT_FLOAT_EQ(candle->LocalAngle(), rest);
  game.Run("up 0\n wait 2\n expect solved=1 wrong=0");
  game.Finish();
}

// A thing picked up swells a little and leaves its shadow on the ground, so that over the ice it
// reads as held in front; let go, it is its own size again, with its shadow.
TEST(Reactions, AThingPickedUpLiftsAndSettlesWhenLetGo) {
  Playtest game({.level = 141});
  for (const char* name : {"hammer", "pick"}) {
    SCOPED_TRACE(name);
    const Node* thing = InGameView(name);
    const Image* image = thing->Get<Image>();
    const float rest = thing->LocalScale().x;
    game.Run(fmt::format("down 0 {0}\n move 0 card/ice 0.4\n wait 0.2", name));
    EXPECT_GT(thing->LocalScale().x, rest * 1.05f);
    EXPECT_FALSE(image->shadow);
    game.Run("up 0\n wait 1");
    EXPECT_FLOAT_EQ(thing->LocalScale().x, rest);
    EXPECT_TRUE(image->shadow);
  }
  game.Run("expect solved=0 wrong=2");
  game.Finish();
}

// Whether `a` is drawn after `b`: `b`, or the ancestor of it that is a sibling of `a`, comes
// earlier among `a`'s siblings.
bool DrawnAfter(const Node* a, const Node* b) {
  while (b && b->Parent() != a->Parent()) b = b->Parent();
  return b && b->SiblingIndex() < a->SiblingIndex();
}

// A thing carried over another is drawn in front of it, even when it starts behind it or in the
// card, which is drawn before everything else of the level.
TEST(Reactions, AThingCarriedIsDrawnInFrontOfWhatItPasses) {
  struct Carry {
    int level;
    const char* thing;
    const char* over;
  };
  for (const Carry carry : {Carry{197, "blueDog", "yellowDog"}, Carry{198, "salt", "bowl"},
                            Carry{199, "glue", "piece3"}}) {
    SCOPED_TRACE(carry.level);
    Playtest game({.level = carry.level});
    const Node* thing = InGameView(carry.thing);
    const Node* over = InGameView(carry.over);
    EXPECT_FALSE(DrawnAfter(thing, over));
    game.Run(fmt::format("down 0 {}\n move 0 {} 0.4\n wait 0.1", carry.thing, carry.over));
    EXPECT_TRUE(DrawnAfter(thing, over));
    game.Run("up 0\n wait 1");
    game.Finish();
  }
}
}  // namespace

// Scenery that looks as if it could be touched answers a tap with a rock or a shake of its own.
TEST(Reactions, ThingsThatLookTouchableAnswerATap) {
  struct Thing {
    int level;
    const char* name;
  };
  for (const Thing thing :
       {Thing{193, "jar"}, Thing{193, "pop1"}, Thing{165, "floorRug"}, Thing{237, "floorRug"},
        Thing{173, "toolbox"}, Thing{173, "imgRed"}, Thing{173, "wrench"}, Thing{173, "crate"},
        Thing{173, "flame"}, Thing{171, "hiker1"}, Thing{128, "drawerTop"}}) {
    SCOPED_TRACE(fmt::format("{} {}", thing.level, thing.name));
    Playtest game({.level = thing.level});
    game.Run("wait 0.5");
    const Node* node = InGameView(thing.name);
    const float angle = node->LocalAngle();
    const Vec2 at = node->LocalPosition();
    const Vec2 scale = node->LocalScale();
    game.Run(fmt::format("tap {}\n wait 0.05", thing.name));
    EXPECT_TRUE(node->LocalAngle() != angle || node->LocalPosition() != at ||
                node->LocalScale() != scale);
    game.Run("wait 1\n expect solved=0 wrong=0");
    game.Finish();
  }
}
