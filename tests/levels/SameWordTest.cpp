// The comparison of a typed word with the expected one.

#include <gtest/gtest.h>

#include "levels/common/mechanisms/answers/SameWord.h"

namespace {

TEST(SameWord, IgnoresBlanksCaseAndWidthButNothingElse) {
  const struct {
    const char *typed, *expected;
    bool same;
  } cases[] = {
      {"  ANNA ", "anna", true},
      {"\t\u3000湯姆\u3000", "湯姆", true},  // The ideographic space is a blank.
      {"ＴＯＭ", "Tom", true},               // Full-width Latin.
      {"ﾄﾑ", "トム", true},                  // Half-width katakana.
      {"STRASSE", "straße", true},
      {"ΟΔΥΣΣΕΥΣ", "Οδυσσεύς", false},  // The accent is a letter of its own.
      {"ΟΔΥΣΣΕΎΣ", "οδυσσεύς", true},   // Final and middle sigma fold alike.
      {"To\u0302m", "TÔM", true},       // Composed or not, the same letter.
      {"ı", "I", false},                // The Turkish dotless i is not the Latin one.
      {" ทอม ", "ทอม", true},
      {"ทม", "ทอม", false},
      {"توم", "تُوم", false},  // A vowel mark changes the word.
      {"تو", "توم", false},
      {"T", "Tom", false},
      {"Tom Tom", "Tom", false},
      {"Tomás", "Tomas", false},
      {"", "", false},
      {"   ", "", false},
      {"\xff", "\xff", false},
  };
  for (const auto& [typed, expected, same] : cases) {
    EXPECT_EQ(SameWord(typed, expected), same) << '"' << typed << "\" for \"" << expected << '"';
  }
}

}  // namespace
