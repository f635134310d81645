// The levels in which each tap shakes a thing, and the shakes are counted.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/Image.h"
#include "tests/levels/InGameView.h"
#include "tests/levels/LevelCases.h"
#include "tools/playtest/Playtest.h"

namespace {

// The first two rows close in on the key from both sides: after two taps there is none to bring to
// the door, and after three it still opens nothing when let go 80 short of it.
constexpr LevelCase kCases[] = {
    {"TwoShakesOfTheTreeDropNoKey", 155, "tap treeObj\n tap treeObj\n wait 1\n drag key door",
     "solved=0 wrong=0"},
    {"AKeyDroppedBesideTheDoorOpensNothing", 155,
     "tap treeObj\n tap treeObj\n tap treeObj\n wait 1\n drag key door+0,-80\n wait 3",
     "solved=0 wrong=0"},
    {"TouchingAHouseOfCardsIsWrong", 165, "tap house2", "solved=0 wrong=1"},
    {"AFourthBangStillLetsTheCatUp", 165,
     "tap map/top\n tap map/top\n tap map/top\n tap map/top\n tap cat", "solved=1 wrong=0"},
    {"ShakingThePhoneKnocksNoHouseDown", 165, "shake\n shake\n shake\n tap cat",
     "solved=0 wrong=1"},
};

// With no name generator given, gtest numbers these tests from 0; the row's own name is shown
// beside the number through PrintTo.
INSTANTIATE_TEST_SUITE_P(Knocks, LevelCases, testing::ValuesIn(kCases));

TEST(Level155, TapsInQuickSuccessionLeaveTheTreeUpright) {
  Playtest game({.level = 155});
  // The later taps follow within 0.1 seconds, so a shake that took the angle it finds for its rest
  // could leave the tree leaning.
  game.Run("tap treeObj\n wait 0.05\n tap treeObj\n wait 0.1\n tap treeObj\n wait 0.5");
  EXPECT_FLOAT_EQ(InGameView("treeObj")->LocalAngle(), 0);
}

TEST(Level155, AShakeLeavesAKeyInTheHandWhereItIs) {
  Playtest game({.level = 155});
  // Finger 0 stays down from one Run to the next, so the tree is tapped while the key is held.
  game.Run("tap treeObj\n tap treeObj\n tap treeObj\n wait 1\n down 0 key\n move 0 pot+0,-250");
  const Vec2 held = InGameView("key")->Position();
  game.Run("tap treeObj\n wait 0.6");
  EXPECT_EQ(InGameView("key")->Position(), held);
  game.Run("up 0\n expect wrong=0");
}

TEST(Level165, EachBangFlattensTheNextHouseAndMovesTheTableBack) {
  Playtest game({.level = 165});
  const Node* table = InGameView("map");
  const Vec2 rest = table->Position();
  for (const char* house : {"house1", "house2", "house3"}) {
    // The check comes before the table is back, so the next bang starts from a table out of place.
    game.Run("tap map/top\n wait 0.05");
    EXPECT_NE(table->Position(), rest);
    EXPECT_TRUE(InGameView(house)->Get<Image>()->sprite.Path().ends_with("card_heap")) << house;
  }
  // Two more bangs, with no house of the three left to fall; the table must end where it was
  // before all five.
  game.Run("tap map/top\n wait 0.05\n tap map/top\n wait 0.5");
  EXPECT_LT(glm::distance(table->Position(), rest), 1e-4f);
}

// The cottage's door (on its knob too), its window and the crow, tapped, are still plainly moving
// a third and half a second later, when a glance at them comes; they then settle and judge nothing.
TEST(Level155, TappedThingsAreStillSeenMovingAMomentLater) {
  // The two differ only for the knob: the tap lands there, but the door is what must move.
  struct Touch {
    const char* node;
    const char* at;
  };
  for (const Touch touch : {Touch{"card/cottage/door", "card/cottage/door"},
                            Touch{"card/cottage/door", "card/cottage/door+52,22"},
                            Touch{"card/cottage/window", "card/cottage/window"},
                            Touch{"card/treeObj/crow", "card/treeObj/crow"}}) {
    SCOPED_TRACE(touch.at);
    Playtest game({.level = 155});
    const Node* node = InLevel(touch.node);
    const Rect rest = WorldRect(node);
    const auto offRest = [&] {
      const Rect now = WorldRect(node);
      // The corner that has gone further counts, so a turn or a change of size shows up as well as
      // a move.
      return std::max(glm::distance(now.min, rest.min), glm::distance(now.max, rest.max)) * 222;
    };
    game.Run(fmt::format("tap {}\n wait 0.3", touch.at));
    EXPECT_GT(offRest(), 4);  // Canvas units.
    game.Run("wait 0.2");
    EXPECT_GT(offRest(), 4);
    game.Run("wait 1\n expect solved=0 wrong=0");
    EXPECT_LT(offRest(), 0.01f);
    game.Finish();
  }
}
}  // namespace
