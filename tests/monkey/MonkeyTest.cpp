// Random gestures must never crash the game or make it log an error. ./check also runs these under
// the sanitizers; tools/soak is the long version.

#include <gtest/gtest.h>

#include "tests/support/LevelFolders.h"
#include "tools/playtest/Playtest.h"

namespace {

class MonkeyOnLevel : public testing::TestWithParam<int> {};

TEST_P(MonkeyOnLevel, BreaksNothing) {
  Playtest game({.level = GetParam(), .seed = uint32_t(GetParam())});
  game.Run("monkey 40");
  game.Finish();
}

INSTANTIATE_TEST_SUITE_P(Levels, MonkeyOnLevel, testing::ValuesIn(LevelNumbers()));

TEST(MonkeyAtHome, BreaksNothing) {
  Playtest game;
  game.Run("monkey 600");
  game.Finish();
}

}  // namespace
