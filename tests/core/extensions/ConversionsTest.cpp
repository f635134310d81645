/*
 * Checks the conversions from text to numbers and vectors, from seconds to durations, and the
 * cutting and joining of texts. No engine is started, since the functions are called on plain
 * values.
 */
#include <gmock/gmock.h>

#include "core/extensions/Conversions.h"
#include "core/extensions/Strings.h"

namespace {

using namespace CommonExtensions;

TEST(ConversionsTest, ReadsNumbersOrGivesTheDefault) {
  constexpr int kNo = -99;
  // The float reader is the widest: it takes group commas, exponents, brackets or a trailing minus
  // for negatives, and a currency sign. The int reader cuts off decimals, while the long reader
  // refuses any decimal point.
  const struct {
    const char* text;
    int asInt;
    int64_t asLong;
    float asFloat;
  } cases[] = {{" 42\t", 42, 42, 42},          {"+5", 5, 5, 5},
               {"-3.7", -3, kNo, -3.7f},       {"12.", 12, kNo, 12},
               {".5", kNo, kNo, 0.5f},         {"3,5", kNo, kNo, 35},
               {"1,000.5", kNo, kNo, 1000.5f}, {"1e3", kNo, kNo, 1000},
               {"(2)", kNo, kNo, -2},          {"2-", kNo, kNo, -2},
               {"-¤2", kNo, kNo, -2},          {"4000000000", kNo, 4000000000, 4e9f}};
  for (const auto& [text, asInt, asLong, asFloat] : cases) {
    EXPECT_EQ(std::tuple(ToInt(text, kNo), ToLong(text, kNo), ToFloat(text, kNo)),
              std::tuple(asInt, asLong, asFloat))
        << text;
  }
  for (const char* text : {"", " ", "-", "(", "abc", "1.2.3", "+-1", "nan", ",5", "1e99", "1 2"}) {
    EXPECT_TRUE(ToInt(text, kNo) == kNo && ToLong(text, kNo) == kNo && ToFloat(text, kNo) == kNo)
        << text;
  }
}

TEST(ConversionsTest, ReadsVectors) {
  // An unreadable part counts as 0 and parts beyond the second are ignored.
  EXPECT_EQ(ToVector2("1.5, x,9"), Vec2(1.5f, 0));
  EXPECT_EQ(ToVector3(""), Vec3(0));
  EXPECT_THROW(ToVector3("1,2"), std::out_of_range);
}

TEST(ConversionsTest, WritesDurations) {
  for (const auto& [seconds, text] : {std::pair{-4000, "-4000秒"},
                                      {59, "59秒"},
                                      {60, "1分0秒"},
                                      {3600, "1时0分"},
                                      {90061, "1天1时"}}) {
    // The two largest units are shown and the rest dropped: 90061 is a day, an hour, a minute and
    // a second.
    EXPECT_EQ(_ToDayHourMin(seconds), text);
  }
  EXPECT_EQ(_ToMinSecond(5), "00:05");
  EXPECT_EQ(_ToMinSecond(6000), "100:00");
}

TEST(ConversionsTest, CutsAndJoinsTexts) {
  // The cut falls one character after the start of the last separator, whatever its length, so the
  // second colon stays.
  EXPECT_EQ(GetLastSuffix("a::b::c", "::"), ":c");
  EXPECT_EQ(GetLastSuffix("1天2时", "天"), "2时");
  // With nothing after the separator, the whole text comes back.
  EXPECT_EQ(GetLastSuffix("a.", "."), "a.");
  EXPECT_THAT(Split_Regex("1a22(b3", "[0-9]+"), testing::ElementsAre("", "a", "(b", ""));
  EXPECT_EQ(_SplitLast("a/b/", '/'), "");
  EXPECT_EQ(_SubString("a/b", '/'), "a");
  // Empty entries at the end are dropped, but the one in the middle keeps its comma.
  EXPECT_EQ(GetString<std::string>({"a", "", "b", "", ""}, ','), "a,,b");
}

}  // namespace
