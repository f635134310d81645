/*
 * Checks the reading of HTML colour texts and the test for a Chinese system language, which is set
 * in the settings and followed by a restart.
 */
#include "core/text/TextTools.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace W_SDK::Tools;
using TextToolsTest = EngineTest;

TEST_F(TextToolsTest, ReadsHtmlColours) {
  EXPECT_EQ(GetColorHex("#FF000080"), GetColor255(255, 0, 0, 128));
  // Short forms double each digit: 1 becomes 0x11 and a becomes 0xAA.
  EXPECT_EQ(GetColorHex("#1aF"), GetColor255(0x11, 0xAA, 0xFF));
  EXPECT_EQ(GetColorHex("#1aF8"), GetColor255(0x11, 0xAA, 0xFF, 0x88));
  EXPECT_EQ(GetColorHex("Navy"), GetColor255(0, 0, 128));
  // Wrong lengths, digits that are not hexadecimal, a missing hash and unknown names all give
  // transparent black.
  for (const char* text : {"", "#", "#12345", "#GGG", "FF0000", "dusk"}) {
    EXPECT_EQ(GetColorHex(text), GetColorFloat(0, 0, 0, 0)) << text;
  }
}

TEST_F(TextToolsTest, EveryKindOfChineseIsChinese) {
  using enum SystemLanguage;
  for (const SystemLanguage language : {Chinese, ChineseSimplified, ChineseTraditional, Japanese}) {
    settings.language = language;
    Restart();
    EXPECT_EQ(IsChinese(), language != Japanese);
  }
}

}  // namespace
