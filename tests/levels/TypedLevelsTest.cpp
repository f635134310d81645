// The levels that are answered by typing a number or a time of day.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/controls/InputField.h"
#include "tests/levels/InGameView.h"
#include "tools/playtest/Playtest.h"
#include "ui/localization/Localization.h"

namespace {

// A script's `type` cannot carry blanks at the ends, or nothing at all.
void Fill(Playtest& game, const std::string& field, const std::string& text) {
  game.Run("tap " + field);
  game.player().Type(text);
}

void ExpectVerdict(Playtest& game, bool right) {
  game.Run("tap btOK\n wait 1.5");
  EXPECT_EQ(game.State("solved"), right ? "1" : "0");
  EXPECT_EQ(game.State("wrong"), right ? "0" : "1");
}

// Level 19's answer is 0, which is what a careless parser makes of anything.
TEST(TypedLevels, OnlyAWholeNumberCountsAndTheFieldKeepsIt) {
  const std::pair<std::string, bool> entries[] = {
      {" 0  ", true}, {"+0", true},    {"-0", true},          {"000", true},
      {"", false},    {"  ", false},   {"-", false},          {"0.0", false},
      {"0 0", false}, {"zero", false}, {"4294967296", false}, {std::string(500, '9'), false}};
  for (const auto& [entry, right] : entries) {
    SCOPED_TRACE('"' + entry + '"');
    Playtest game({.level = 19});
    Fill(game, "inputField", entry);
    ExpectVerdict(game, right);
    const InputField* field = InGameView("inputField")->Get<InputField>();
    EXPECT_EQ(field->text, entry.substr(0, field->characterLimit));
  }
}

// Group separators and decimal points are not part of a whole number.
TEST(TypedLevels, TheSeaplanesNumberStandsAloneInTheField) {
  const std::pair<std::string, bool> entries[] = {
      {" 31181 ", true}, {"+31181", true}, {"31,181", false}, {"31181.0", false}, {"18113", false}};
  for (const auto& [entry, right] : entries) {
    SCOPED_TRACE('"' + entry + '"');
    Playtest game({.level = 106});
    Fill(game, "inputField", entry);
    ExpectVerdict(game, right);
  }
}

// In the second between the win and the popup, a fresh entry changes nothing.
TEST(TypedLevels, AWonLevelTakesNoMoreAnswers) {
  Playtest game({.level = 110});
  Fill(game, "inputField", "4");
  game.Run("tap btOK\n wait 0.3");
  Fill(game, "inputField", "2");
  ExpectVerdict(game, true);
}

TEST(TypedLevels, TheTimeIsTheDevicesAtTheMomentOfOK) {
  const struct {
    const char *start, *hours, *minutes;
    bool right;
  } cases[] = {{"19:06", "19", "07", true},
               {"19:06", "19", "06", false},
               {"19:06", "7", "07", false},
               {"23:59", "0", "0", true},
               {"23:59", "0", "", false}};
  for (const auto& [start, hours, minutes, right] : cases) {
    SCOPED_TRACE(fmt::format("{}:{} a minute after {}", hours, minutes, start));
    Playtest game({.level = 16, .clock = fmt::format("2026-03-01T{}", start)});
    Fill(game, "inputField_Hours", hours);
    Fill(game, "minutes", minutes);
    game.Run("wait 60");
    ExpectVerdict(game, right);
  }
}

// Only the name that the question gives, in the game's language: no other word of the question.
TEST(TypedLevels, TheNameIsRightInItsOwnLanguageOnly) {
  const struct {
    const char *language, *entry;
    bool right;
  } cases[] = {{"English", "  tOM ", true},   {"English", "T", false},
               {"English", "Spring", false},  {"English", "", false},
               {"English", "Tom's", false},   {"Chinese_TW", "湯姆", true},
               {"Chinese_TW", "汤姆", false}, {"Japanese", "ﾄﾑ", true},
               {"Arabic", "توم", true},       {"Thai", "ทอม", true}};
  for (const auto& [language, entry, right] : cases) {
    SCOPED_TRACE(fmt::format("{} in {}", entry, language));
    Playtest game({.level = 254, .language = language});
    Fill(game, "inputField", entry);
    ExpectVerdict(game, right);
  }
}

// The right number is wrong until the hair is gone, and the clippers shave only once charged by a
// battery that was held to them.
TEST(TypedLevels, NoHairIsCountedBeforeItIsShaved) {
  Playtest game({.level = 158});
  game.Run("drag tongder hairObj\n wait 0.5");
  Fill(game, "inputField", "0");
  ExpectVerdict(game, false);
  game.Run("down 0 pinObj\n up 0\n drag tongder pinObj\n wait 0.5");
  EXPECT_TRUE(InGameView("pinObj")->ActiveSelf());
  game.Run("drag pinObj tongder\n drag tongder hairObj\n wait 0.5");
  EXPECT_FALSE(InGameView("hairObj")->ActiveSelf());
  game.Run("tap btOK\n wait 1.5");
  EXPECT_EQ(game.State("solved"), "1");
}

// Only the whole code opens the safe; Clear and a wrong code empty the slots and start afresh.
TEST(TypedLevels, TheSafeOpensOnlyToTheWholeCode) {
  const std::pair<std::string, bool> presses[] = {
      {"1 2 2 4", true},   {"1", false},       {"1 2 2", false},          {"1 2 2 4 Clear", false},
      {"1 2 2 4 9", true}, {"1 2 3 4", false}, {"9 Clear 1 2 2 4", true}, {"1 2 2 4 9 9", true}};
  for (const auto& [keys, right] : presses) {
    SCOPED_TRACE(keys);
    Playtest game({.level = 230});
    std::istringstream words(keys);
    for (std::string key; words >> key;) game.Run(key == "Clear" ? "tap clear" : "tap key" + key);
    ExpectVerdict(game, right);
    if (!right) {
      EXPECT_EQ(InGameView("slot0")->Get<Text>()->text, "");
    }
  }
}

TEST(TypedLevels, TheDoorsTitleAndQuestionFollowTheLanguage) {
  Playtest game({.level = 13});
  Localization::ChangeLanguage();
  game.StepFrame();
  EXPECT_EQ(InGameView("txtName")->Get<Text>()->text, Localization::Get("lb_level") + " 13");
  EXPECT_EQ(InGameView("txtQuestion")->Get<Text>()->text, Localization::Get("ques_level_13"));
}

}  // namespace
