// The power bar that the finger fills, and the weight typed to unlock a drag.

#include <gtest/gtest.h>

#include "levels/common/mechanisms/controls/PowerBar.h"
#include "tests/levels/InGameView.h"
#include "tools/playtest/Playtest.h"

namespace {

float Power() { return InGameView("scrollbar")->Get<PowerBar>()->value; }

// Left alone, the bar pulses but never reaches the top; pushed there, it is exactly full and stays.
TEST(PowerBar, OnlyTheFingerFillsItAndItStaysFull) {
  Playtest game({.level = 185});
  for (int i = 0; i < 20; ++i) {
    game.Run("wait 0.2");
    EXPECT_LT(Power(), 1);
  }
  game.Run("drag scrollbar scrollbar+0,-400\n wait 3");
  EXPECT_EQ(Power(), 1);
  game.Run("drag scrollbar scrollbar+0,300\n wait 0.1");
  EXPECT_LT(Power(), 1);
}

// Power answers once: a press after the win, with the bar no longer full, neither marks it wrong
// nor restarts the level.
TEST(PowerBar, PowerTakesOnePressAndTheWinStands) {
  Playtest game({.level = 185});
  game.Run("drag scrollbar scrollbar+0,-400\n tap btnPower\n wait 0.2");
  game.Run("drag scrollbar scrollbar+0,300\n tap btnPower\n wait 2");
  EXPECT_EQ(game.State("solved"), "1");
  EXPECT_EQ(game.State("wrong"), "0");
}

// At most 1 unlocks the elephant; anything else leaves it too heavy to lift into the basket.
TEST(WeightLevel, OnlyALightReadingLetsTheElephantUp) {
  const std::pair<std::string, bool> entries[] = {{"1", true},  {"0", true},     {" -5 ", true},
                                                  {"2", false}, {"5000", false}, {"one", false}};
  for (const auto& [entry, right] : entries) {
    SCOPED_TRACE('"' + entry + '"');
    Playtest game({.level = 159});
    game.Run("tap txtWeight");
    game.player().Type(entry);
    game.Run("key Enter\n wait 0.5\n drag voi end+0,-40\n wait 1.5");
    EXPECT_EQ(game.State("solved"), right ? "1" : "0");
    EXPECT_EQ(game.State("wrong"), "0");
  }
}

}  // namespace
