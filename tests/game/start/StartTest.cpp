/*
 * Follows the logo from start to game: its alpha over time, the tap it holds off, its wait for the
 * resources and what opens after it. Waits add up within one Playtest, so changing one shifts the
 * moment of each later check.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/data/DataManager.h"
#include "game/start/LogoTransition.h"
#include "tools/playtest/Playtest.h"

namespace {

float LogoAlpha() { return Scene::Find("LogoTransition/m_Group")->Get<CanvasGroup>()->alpha; }

TEST(Start, TheLogoFadesInShinesHoldsAndFadesOutBeforeTheGameBegins) {
  Playtest game;
  game.Run("wait 0.3");
  EXPECT_LT(LogoAlpha(), 0.7f);
  game.Run("wait 0.8");
  EXPECT_EQ(LogoAlpha(), 1);
  game.Run("tap Settings\n expect open=\n wait 1");
  EXPECT_EQ(LogoAlpha(), 1);
  game.Run("wait 0.9");
  EXPECT_LT(LogoAlpha(), 0.5f);
  EXPECT_TRUE(DataManager::FirstTimePlayGame());

  game.Run("wait 0.7\n expect open=");
  EXPECT_FALSE(DataManager::FirstTimePlayGame());
  EXPECT_FALSE(Scene::FindComponent<LogoTransition>());
}

TEST(Start, TheLogoStaysUntilTheResourcesAreThere) {
  Playtest game;
  auto* logo = Scene::FindComponent<LogoTransition>();
  // With no callback to say yes, the logo holds at full alpha for the whole 10 s.
  logo->OnResOk = nullptr;
  game.Run("wait 10");
  ASSERT_EQ(LogoAlpha(), 1);
  logo->OnResOk = [] { return true; };
  game.Run("wait 2.2");
  EXPECT_FALSE(Scene::FindComponent<LogoTransition>());
}

TEST(Start, TheDailyRewardFollowsTheLogoOnALaterDayThanTheLastLeaving) {
  const TempFolder data;
  // The three starts share one data folder, so each finds what the last one left. 23:00 is 14
  // hours later but the same day; 00:30 is just 90 minutes on, yet a new day.
  for (const auto& [clock, open] : {std::pair{"2026-12-31T09:00", ""},
                                    {"2026-12-31T23:00", ""},
                                    {"2027-01-01T00:30", "DailyRewardPanel"}}) {
    Playtest game({.clock = clock, .dataDir = data.Path()});
    game.Run("wait 3\n expect open=\n wait 1");
    EXPECT_EQ(game.State("open"), open) << clock;
  }
}

}  // namespace
