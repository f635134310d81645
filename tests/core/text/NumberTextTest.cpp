#include <gtest/gtest.h>

#include "core/text/NumberText.h"

namespace {

// Players type in their own script's digits, or in full width from an input method.
TEST(NumberTextTest, TheDigitsOfEveryScriptThatTheGameSpeaksAreTheSame) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"٨", 8},
      {"۸", 8},
      {"๘", 8},
      {"８", 8},
      {"٢٠٢٦", 2026},
      {"۱۲", 12},
      {"๑๐", 10},
      {" －１ ", std::nullopt},
      {"-٣", -3},
      {"+๙", 9},
      {"1٢", 12},
      {"٨x", std::nullopt},
      {"٫", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(NumberText::ParseInt(text), number) << text;
  EXPECT_EQ(NumberText::ParseLong("９００７１９９２５４７４０９９３"), 9007199254740993);
  EXPECT_EQ(NumberText::ParseFloat("๓.๕"), 3.5f);
  EXPECT_EQ(NumberText::ParseFloat("１,０００"), 1000.0f);
}

}  // namespace
