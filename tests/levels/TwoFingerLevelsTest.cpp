// The cat and dog of level 46 and the cockroach of level 49.

#include <gtest/gtest.h>

#include "game/view/GameViewMgr.h"
#include "tools/playtest/Playtest.h"

namespace {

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
    game.Run("wait 2\n expect solved=0\n up 1\n up 0\n wait 2");
    EXPECT_EQ(game.State("solved"), std::to_string(solved));
  }
}

TEST(Level49, TheCockroachEscapesAFingerInTheMiddleOfTheFloor) {
  Playtest game({.level = 49});
  const Node* cockroach = GameViewMgr::View()->currentLevel->node()->Find("card/theCockroach");
  const Vec2 start = cockroach->Position();
  game.Run("down 0 theCockroach\n wait 1.5");
  EXPECT_GT(glm::distance(cockroach->Position(), start), 0.5f);
}

TEST(Level49, TheCockroachStaysOnTheCardAndLiesStillOnceCaught) {
  Playtest game({.level = 49});
  const Node* cockroach = GameViewMgr::View()->currentLevel->node()->Find("card/theCockroach");
  for (int run = 0; run < 20; ++run) {
    game.Run("down 0 theCockroach\n wait 2\n up 0\n expect solved=0");
    EXPECT_TRUE(GameViewMgr::View()->PlayArea().Contains(cockroach->LocalPosition()));
  }

  game.Run("down 0 txtQuestion\n down 1 theCockroach");
  const Vec2 caughtAt = cockroach->Position();
  game.Run("up 0\n wait 0.5");
  EXPECT_EQ(cockroach->Position(), caughtAt);
  game.Run("wait 1\n expect solved=1");
}

}  // namespace
