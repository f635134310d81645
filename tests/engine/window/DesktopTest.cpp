/*
 * Checks which language a locale name stands for.
 */
#include <gtest/gtest.h>

#include "engine/window/Desktop.h"

TEST(DesktopTest, LocalesNameLanguages) {
  using enum SystemLanguage;
  // Region decides the Chinese script, a list counts by its first entry, and kok must not pass for
  // ko.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"C.UTF-8", English},         {"zh_HK.UTF-8", ChineseTraditional},
      {"zh_SG", ChineseSimplified}, {"ja:en", Japanese},
      {"kok_IN", Unknown},          {"de_DE@euro", Unknown}};
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(Desktop::LanguageOfLocale(locale), language) << locale;
  }
}
