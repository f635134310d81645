// The cat and dog of level 46, the cockroach of level 49, the bomb of level 173 and the door of
// 213.

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "game/view/GameViewMgr.h"
#include "tests/levels/InGameView.h"
#include "tools/playtest/Playtest.h"

namespace {

// Both fingers land 70 away from the middle of their piece, on a screen with twice the pixels of
// 720 x 1280 each way. The pull wins while both fingers are still down.
TEST(Level46, TheGripIsAsLargeOnAFineScreen) {
  Playtest game({.level = 46, .screen = "1440x2560"});
  game.Run("down 0 theDog+0,70\n down 1 theCat+0,70\n move 1 theCat+160,0\n wait 2");
  game.Run("expect solved=1");
}

TEST(Level46, LettingGoCountsFromALittleCloser) {
  for (const auto& [pull, solved] : {std::pair{100, 0}, {123, 1}}) {
    Playtest game({.level = 46});
    // An attempt that was given up leaves nothing behind.
    game.Run("down 0 theDog\n down 1 theCat\n up 1\n up 0\n wait 0.1");
    game.Run(fmt::format("down 0 theDog\n down 1 theCat\n move 1 theCat+{},0", pull));
    // Neither pull wins while it is held, even after 2 seconds. Letting go then decides: 123 is
    // far enough, 100 is not.
    game.Run("wait 2\n expect solved=0\n up 1\n up 0\n wait 2");
    EXPECT_EQ(game.State("solved"), std::to_string(solved));
  }
}

TEST(Level49, TheCockroachEscapesAFingerInTheMiddleOfTheFloor) {
  Playtest game({.level = 49});
  const Node* cockroach = GameViewMgr::View()->currentLevel->node()->Find("card/theCockroach");
  // This is a copy taken before the press, while the node pointer goes on showing the live
  // position.
  const Vec2 start = cockroach->Position();
  game.Run("down 0 theCockroach\n wait 1.5");
  EXPECT_GT(glm::distance(cockroach->Position(), start), 0.5f);
}

TEST(Level49, TheCockroachStaysOnTheCardAndLiesStillOnceCaught) {
  Playtest game({.level = 49});
  const Node* cockroach = GameViewMgr::View()->currentLevel->node()->Find("card/theCockroach");
  // The twenty chases share one game, so each starts from wherever the last one left the
  // cockroach.
  for (int run = 0; run < 20; ++run) {
    game.Run("down 0 theCockroach\n wait 2\n up 0\n expect solved=0");
    EXPECT_TRUE(GameViewMgr::View()->PlayArea().Contains(cockroach->LocalPosition()));
  }

  // The order matters: one finger already rests on the question when the second comes down on the
  // cockroach. Lifting the first leaves the second holding it, and the exact comparison below
  // allows no movement at all.
  game.Run("down 0 txtQuestion\n down 1 theCockroach");
  const Vec2 caughtAt = cockroach->Position();
  game.Run("up 0\n wait 0.5");
  EXPECT_EQ(cockroach->Position(), caughtAt);
  game.Run("wait 1\n expect solved=1");
}

}  // namespace

namespace {

TEST(Level173, TheAAndBKeysHoldBothSnips) {
  Playtest game({.level = 173});
  // Keys go straight into InputFeed, and the waits run the frames in which they count. Both are
  // down for 0.2 seconds, then B alone for another 0.2.
  InputFeed::KeyDown(Key::A);
  InputFeed::KeyDown(Key::B);
  game.Run("wait 0.2");
  InputFeed::KeyUp(Key::A);
  game.Run("wait 0.2");
  InputFeed::KeyUp(Key::B);
  game.Run("wait 2.5\n expect solved=1 wrong=0");
}

TEST(Level213, ATurnTooFewSendsADraggedToolBackToTheWall) {
  Playtest game({.level = 213});
  const Node* crowbar = InGameView("crowbar");
  const Vec2 home = crowbar->Position();
  // Finger 0 is never lifted, so the crowbar is still being dragged when key1 brings the wrong
  // answer. It has to go home without being let go.
  game.Run("down 0 crowbar\n move 0 door 0.3\n tap key1\n expect wrong=1\n wait 0.8");
  EXPECT_LT(glm::distance(crowbar->Position(), home), 1e-4f);
}

}  // namespace
