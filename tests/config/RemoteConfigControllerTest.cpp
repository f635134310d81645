/*
 * Checks how settings stored as text in PlayerPrefs are read as typed values, and when the
 * caller's default is used instead.
 */
#include "config/RemoteConfigController.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace RemoteConfigController;
using RemoteConfigControllerTest = EngineTest;

TEST_F(RemoteConfigControllerTest, AStoredTextSwitchesABoolEitherWay) {
  // Both defaults are tried, so code that merely returned the default would fail for one of them.
  // Only the empty text may follow it.
  for (const bool fallback : {false, true}) {
    for (const auto& [text, expected] :
         {std::pair{"", fallback}, {"False", false}, {"True", true}, {"1", true}}) {
      PlayerPrefs::SetString("on_rate_low", text);
      EXPECT_EQ(GetBoolConfig("on_rate_low", fallback), expected) << text;
    }
  }
}

TEST_F(RemoteConfigControllerTest, AFloatThatDoesNotParseIsTheDefault) {
  EXPECT_EQ(GetFloatConfig("delay", 3.5f), 3.5f);
  // Blanks at the ends and thousands commas are accepted: " -1,000.5e1 " is -1000.5 times 10, or
  // -10005. Brackets are not read as a minus sign, so "(2)" gives the default, as "abc" does.
  for (const auto& [text, expected] :
       {std::pair{"2.5", 2.5f}, {" -1,000.5e1 ", -10005}, {"abc", 3.5f}, {"(2)", 3.5f}}) {
    PlayerPrefs::SetString("delay", text);
    EXPECT_EQ(GetFloatConfig("delay", 3.5f), expected) << text;
  }
}

}  // namespace
