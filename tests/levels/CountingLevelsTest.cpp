// The rules of the stepper and keypad levels that their walkthroughs do not reach.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets/Text.h"
#include "game/view/GameViewMgr.h"
#include "tools/playtest/Playtest.h"

namespace {

// Ends each tap with a newline, so that pieces can be joined with +. Zero times gives an empty
// string.
std::string Taps(std::string_view target, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += fmt::format("tap {}\n", target);
  return script;
}

// One tap is one step, so Count(7) enters 7 when the stepper stands at 0.
std::string Count(int steps) { return Taps("btNext", steps); }

std::string Keys(std::string_view digits) {
  std::string script;
  for (char digit : digits) script += fmt::format("tap key{}\n", digit);
  return script;
}

const std::string kOk = "tap btOK\n";

// The moves must end in a newline, because Play appends its own wait straight after them. The rule
// is the text printed when the case fails.
struct Case {
  const char* rule;
  int level;
  std::string moves;
  const char* outcome;
};

// A fresh game for each case keeps the solved and wrong counts apart. Run reports an unmet outcome
// by throwing, which is caught here so that the remaining cases still play.
void Play(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    Playtest game({.level = c.level});
    EXPECT_NO_THROW(game.Run(c.moves + "wait 2\n expect " + c.outcome)) << c.rule;
  }
}

TEST(CountingLevels, AStepperCountsOnlyWhatHasBeenUncovered) {
  const std::string moveCat = "drag floorLeft floorLeft+60,0\n";
  // In the first case two taps back at 0 leave 0, then 7 - 1 enters 6; a stepper that went down to
  // -2 would end at 4. In the second shake case the count of 4 has to survive the later shake, or
  // OK would judge 0.
  Play({
      {"never below 0", 72, Taps("btPre", 2) + Count(7) + "tap btPre\n" + kOk, "solved=1 wrong=0"},
      {"tree untouched", 28, Count(7) + kOk, "solved=0 wrong=1"},
      {"tree regrown", 28, "pinch treeScale 0.4\n pinch treeScale 3\n" + Count(7) + kOk,
       "solved=1 wrong=0"},
      {"one poke", 30, "tap cloud\n" + Count(4) + kOk, "solved=0 wrong=1"},
      {"more pokes than pictures", 30, Taps("cloud", 5) + Count(4) + kOk, "solved=1 wrong=0"},
      {"weak shake", 40, "tilt 3.45 0 0\n" + Count(4) + kOk, "solved=0 wrong=1"},
      {"only the first shake resets", 40, "shake\n" + Count(4) + "shake\n" + kOk, "solved=1"},
      {"no cat moved", 91, Count(7) + kOk, "solved=0 wrong=1"},
      {"one cat is enough", 91, moveCat + Count(2) + "tap clearBtn\n" + Count(7) + kOk, "solved=1"},
  });
}

TEST(CountingLevels, AKeypadJudgesItsEntry) {
  // 4294967363 is 2^32 + 67, so an entry cut to 32 bits would be judged as 67. Digits kept after a
  // miss turn 2 and then 4 into 24, whereas the nines start afresh after a miss. The drags place
  // the reach between 95 and 120.
  Play({
      {"empty", 77, kOk, "solved=0 wrong=1"},
      {"67 modulo 2^32", 75, Keys("4294967363") + kOk, "solved=0 wrong=1"},
      {"a miss keeps the digits", 57, Keys("2") + kOk + Keys("4") + kOk, "solved=1 wrong=1"},
      {"just out of reach", 78, "drag the78 display+120,0\n", "solved=0 wrong=0"},
      {"just in reach", 78, "drag the78 display+95,0\n", "solved=1 wrong=0"},
      {"a nine without a slot does not count", 79, Keys("9199") + kOk, "solved=0 wrong=1"},
      {"a miss resets the nines", 79, Keys("99") + kOk + Keys("999") + kOk, "solved=1 wrong=1"},
      {"clear takes the nines too", 79, Keys("9") + "tap clear\n" + Keys("999") + kOk,
       "solved=1 wrong=0"},
  });
}

TEST(CountingLevels, TheRingsDelayTheWinUnlessTheHintHasShownThem) {
  // The 2 s that Play adds count too: the win is still pending after 2.8 s and there after 3.3 s.
  // Once the hint has been used, those 2 s alone are enough.
  Play({
      {"still ringing", 27, Count(4) + kOk + "wait 0.8\n", "solved=0"},
      {"rung", 27, Count(4) + kOk + "wait 1.3\n", "solved=1"},
      {"the hint alone", 27, "tap Hint\n wait 3\n", "solved=0"},
      {"after the hint", 27, "tap Hint\n" + Count(4) + kOk, "solved=1"},
  });
}

TEST(CountingLevels, ALongEntryShowsItsEndInsideTheDisplay) {
  Playtest game({.level = 75});
  // 61 digits, more than a built-in integer holds. The 1 at the end tells the tail of the entry
  // from its beginning.
  game.Run(Taps("key8", 60) + Keys("1"));
  const std::vector<Text*> texts = GameViewMgr::View()->node()->GetAllInChildren<Text>();
  const auto display = std::ranges::find(texts, "txtNumber", &Text::Name);
  ASSERT_NE(display, texts.end());
  EXPECT_TRUE((*display)->text.ends_with("881"));
  EXPECT_LE((*display)->PreferredSize(0).x, (*display)->Size().x);
  game.Run(kOk + "expect solved=0 wrong=1");
}

}  // namespace
