// Level 47, whose fake button comes up at a random tap.

#include <gtest/gtest.h>

#include "tests/levels/InGameView.h"
#include "tools/playtest/Playtest.h"

namespace {

TEST(FakeButtonLevel, HurryingAlwaysLandsOnTheFakeAndStartsOver) {
  Playtest game({.level = 47});
  const Node* fake = InGameView("theYellow_GreenFake");
  for (int round = 1; round <= 12; ++round) {
    game.Run("tap theGreen\n tap theGreen\n tap theGreen\n tap theYellow");
    EXPECT_FALSE(fake->ActiveSelf());
    for (int tap = 2; tap <= 4 && !fake->ActiveSelf(); ++tap) game.Run("tap theYellow");
    game.Run("wait 2.7");
    ASSERT_TRUE(fake->ActiveSelf());
    game.Run(fmt::format("tap theYellow\n expect solved=0 wrong={}", round));
    EXPECT_FALSE(fake->ActiveSelf());
    EXPECT_EQ(InGameView("theTextYellow")->Get<Text>()->text, "");
    // The tap that was already on its way is not a second mistake.
    game.Run(fmt::format("tap theYellow\n wait 1.2\n expect wrong={}", round));
  }
}

}  // namespace
