// Plays the walkthrough of every level. Between them they cover each language and screen shape.

#include <gtest/gtest.h>

#include "tests/support/LevelFolders.h"
#include "tools/playtest/Playtest.h"

namespace {

constexpr const char* kScreens[] = {"720x1280", "1080x2340", "1536x2048"};

// In these levels a word of the question is a piece, so each language has a layout of its own, or
// the answer is a word, which each language spells its own way.
constexpr int kWordLevels[] = {22, 73, 81, 82, 84, 88, 89, 178, 200, 219, 248, 254};

struct Play {
  int level;
  std::string language;
  std::string screen;
};

void PrintTo(const Play& play, std::ostream* out) {
  *out << "Level_" << play.level << '_' << play.language << '_' << play.screen;
}

std::vector<Play> AllPlays() {
  std::vector<Play> plays;
  for (const int level : LevelNumbers()) {
    const bool isWordLevel = std::ranges::count(kWordLevels, level);
    for (size_t i = 0; i < (isWordLevel ? kLanguages.size() : 1); ++i) {
      const size_t turn = level + i;
      plays.push_back(
          {level, kLanguages[turn % kLanguages.size()], kScreens[(turn + turn / 9) % 3]});
    }
  }
  return plays;
}

class Walkthrough : public testing::TestWithParam<Play> {};

TEST_P(Walkthrough, WinsOnce) {
  const auto& [level, language, screen] = GetParam();
  Playtest game({.level = level, .language = language, .screen = screen, .seed = uint32_t(level)});
  game.Run(WalkthroughOf(level), "walkthrough.play");
  game.Run("wait 3\n expect solved=1");
  game.Finish();
}

INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough, testing::ValuesIn(AllPlays()));

}  // namespace
