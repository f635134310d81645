// The limits of the levels that are won with a drop, which their walkthroughs stay well clear of.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/controls/PointerRelay.h"
#include "tests/levels/InGameView.h"
#include "tools/playtest/Playtest.h"

namespace {

// Ends a drag at an exact place, which a finger on a grid of pixels cannot.
void DropAt(Node* node, Vec2 place) {
  node->SetLocalPosition(place);
  node->Get<PointerRelay>()->endDrag.Invoke();
}

TEST(DragLevels, ADropCountsOnlyPastItsLimit) {
  struct Case {
    int level;
    const char *dragged, *origin;
    Vec2 miss, hit;  // From the origin's place.
    int wrongs;
  };
  const Case cases[] = {
      {6, "theSquare", "card", {-274, 0}, {-275, 0}, 0},
      {6, "theSquare", "card", {0, 288}, {0, 289}, 0},
      {11, "theDeer", "theRiver", {90, 0}, {91, 0}, 0},
      {15, "Pasta", "Plate", {155, 0}, {154, 0}, 0},
      {26, "Ques", "card", {-110, 0}, {-111, 0}, 0},
      {36, "transformSkull", "transformDog", {49.9f, 0}, {50, 0}, 0},
      {50, "crown", "theTextYou", {0, 79}, {0, 77}, 1},
      {53, "theLine", "theGCheck", {0, 143}, {0, 146}, 1},
      {53, "theLine", "theGCheck_2", {0, 143}, {0, 146}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Playtest game({.level = c.level});
    const Vec2 origin = InGameView(c.origin)->LocalPosition();
    DropAt(InGameView(c.dragged), origin + c.miss);
    game.Run(fmt::format("wait 2\n expect solved=0 wrong={}", c.wrongs));
    DropAt(InGameView(c.dragged), origin + c.hit);
    game.Run(fmt::format("wait 2\n expect solved=1 wrong={}", c.wrongs));
  }
}

// The ball given back counts wherever it is let go on the puppy, its face as well as its paws.
TEST(DragLevels, TheBallCountsAnywhereOnThePuppy) {
  Playtest game({.level = 256});
  game.Run("drag card/cupMiddle card/fox\n wait 0.5");
  const Vec2 puppy = InGameView("puppy")->LocalPosition();
  DropAt(InGameView("theBall"), puppy + Vec2{-14, 8});
  game.Run("wait 2\n expect solved=1 wrong=0");
}

// Once it rains, the umbrella is taken wherever it is let go on the elephant: above its head,
// where a child holds one, on its back, or at its trunk.
TEST(Level262, TheUmbrellaCountsAnywhereOnTheElephant) {
  for (const char* onElephant :
       {"card/elephant+30,-60", "card/elephant-60,80", "card/elephant+100,140"}) {
    SCOPED_TRACE(onElephant);
    Playtest game({.level = 262});
    game.Run(
        fmt::format("drag card/cloud1 card/cloud2\n wait 0.5\n drag umbrella {}\n wait 2\n"
                    " expect solved=1 wrong=0",
                    onElephant));
  }
}

TEST(DragLevels, AWrongDropSpringsBackOrStaysAsTheLevelHasIt) {
  for (const auto& [level, name, stays] : {std::tuple{36, "theRock", false},
                                           {50, "crown", true},
                                           {53, "theLine", false},
                                           {54, "teddy", true},
                                           {76, "parrot", false}}) {
    SCOPED_TRACE(name);
    Playtest game({.level = level});
    const Vec2 start = InGameView(name)->LocalPosition();
    game.Run(fmt::format("drag {0} {0}+60,-60\n wait 1\n expect wrong=1", name));
    EXPECT_EQ(glm::distance(InGameView(name)->LocalPosition(), start) > 1, stays);
  }
}

// Let go anywhere on the sleeping dog, not only at its mouth, the bone is taken: the dog trots off
// with it and leaves the key, which opens the door.
TEST(Level238, TheBoneLetGoOnTheDogsBackIsTakenToo) {
  Playtest game({.level = 238});
  DropAt(InGameView("theBone"), InGameView("dog")->LocalPosition() + Vec2{-60, -10});
  game.Run("wait 1.5\n drag theKey keyhole\n wait 2\n expect solved=1 wrong=0");
}

// The dog held to the counter in front of the thief, well below his face, finds him out; then he
// may be tapped to send the officer after him, and that is no wrong answer.
TEST(Level167, TheDogAtTheCounterFindsTheThiefWhoMayThenBeTapped) {
  Playtest game({.level = 167});
  game.Run(
      "drag dog card/thief+0,110 0.5\n wait 0.5\n tap card/thief\n wait 2\n"
      " expect solved=1 wrong=0");
}

// The mouse taken by the hand slides on the tabletop under it, however far the finger goes, and
// never hangs below the table nor rises over the cupboard.
TEST(Level210, TheHeldMouseStaysOnTheTabletop) {
  Playtest game({.level = 210});
  const Node* mouse = InGameView("mouse");
  const float rest = mouse->Position().y;
  for (const char* to : {"card/mat+0,300", "card/mat-300,-400", "card/mat+300,0"}) {
    SCOPED_TRACE(to);
    game.Run(fmt::format("down 0 pointHandRight\n move 0 mouse 0.4\n move 0 {} 0.5", to));
    EXPECT_LT(std::abs(mouse->Position().y - rest), 0.07f);  // 15 units, the tabletop's depth.
    game.Run("up 0\n wait 0.3\n expect solved=0 wrong=0");
  }
}

// A piece let go on another piece's place shakes there, so that the player sees it does not fit,
// and then falls back to the floor, from where it still fits its own place; nothing is answered.
TEST(Level199, APieceOnAnotherPlaceShakesThenFallsBack) {
  Playtest game({.level = 199});
  const Node* piece = InGameView("piece1");
  const float rest = piece->LocalAngle();
  game.Run("drag piece1 place4\n wait 0.05");
  EXPECT_NE(piece->LocalAngle(), rest);
  EXPECT_LT(glm::distance(piece->Position(), InGameView("place4")->Position()), 0.2f);
  game.Run("wait 1.5\n expect solved=0 wrong=0");
  EXPECT_LT(piece->LocalPosition().y, -240);
  EXPECT_FLOAT_EQ(piece->LocalAngle(), rest);
  game.Run("drag piece1 place1\n wait 0.5");
  EXPECT_LT(glm::distance(piece->Position(), InGameView("place1")->Position()), 1e-4f);
}

TEST(DragLevels, TheBoxReturnsToItsSizeAfterOverlappingPulses) {
  Playtest game({.level = 17});
  game.Run("drag train theBox 0.1\n drag teddy theBox 0.1\n wait 1");
  EXPECT_FLOAT_EQ(InGameView("theBox")->LocalScale().x, 1);
}

TEST(DragLevels, TheLightFindsTheDiamondWhenCentredOrLetGoOverIt) {
  Playtest game({.level = 83});
  game.Run("down 0 circleFind\n move 0 diamodObj+0,-18\n wait 3\n expect solved=0");
  game.Run("move 0 diamodObj+0,-100\n up 0\n wait 3\n expect solved=0");
  game.Run("tap diamodObj+0,-60\n wait 1.5\n expect solved=0\n wait 0.5\n expect solved=1");
}

// What is let go in the air or off the card comes down onto the card's floor, not over the
// buttons nor hanging by a face, and can be taken from there: the dog still makes the green one,
// the hair still counts as taken out, and the piece still fits its place.
TEST(DragLevels, AThingLetGoAnywhereComesToRestOnTheFloor) {
  struct Case {
    int level;
    const char *name, *dropAt;
    float floorTop;           // In the level's units.
    const char *then, *fits;  // Where a piece must then sit.
  };
  const Case cases[] = {
      {198, "hair", "Skip", -400, "tap card/customer\n wait 1.5\n expect solved=1 wrong=0", ""},
      {198, "hair", "card/customer+0,-100", -400, "tap card/customer\n wait 1.5\n expect solved=1",
       ""},
      {197, "blueDog", "card/tree", -190,
       "drag blueDog yellowDog\n wait 0.5\n tap yellowDog\n wait 1.5\n expect solved=1 wrong=0",
       ""},
      {199, "piece1", "card/window", -240, "drag piece1 place1\n wait 0.5", "place1"},
      {199, "piece7", "Hint", -240, "drag piece7 place7\n wait 0.5", "place7"},
      {264, "bucket", "400,600", -369,
       "drag bucket card/boat\n wait 0.2\n drag bucket card/girl+0,150\n wait 1\n"
       " drag bucket card/boat\n wait 0.2\n drag bucket card/girl+0,150\n wait 1\n"
       " drag cat card/boat/seat\n wait 2\n expect solved=1 wrong=0",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.name, c.dropAt));
    Playtest game({.level = c.level});
    game.Run(fmt::format("drag {} {} 0.4\n wait 1", c.name, c.dropAt));
    const Node* thing = InGameView(c.name);
    const Vec2 landed = thing->LocalPosition();
    EXPECT_TRUE(GameViewMgr::View()->PlayArea().Contains(landed));
    EXPECT_LT(landed.y, c.floorTop);
    game.Run("wait 1");
    EXPECT_EQ(thing->LocalPosition(), landed);
    game.Run(c.then);
    if (*c.fits) {
      EXPECT_LT(glm::distance(thing->Position(), InGameView(c.fits)->Position()), 1e-4f);
    }
  }
}

}  // namespace
