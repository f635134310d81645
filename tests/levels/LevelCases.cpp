/*
 * Plays each row on its own game, then checks its outcome, if given.
 */
#include "tests/levels/LevelCases.h"

#include "tools/playtest/Playtest.h"

TEST_P(LevelCases, Hold) {
  Playtest game({.level = GetParam().level});
  game.Run(GetParam().script);
  if (GetParam().outcome) game.Run(std::string("wait 2\n expect ") + GetParam().outcome);
  game.Finish();
}
