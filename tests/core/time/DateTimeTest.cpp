/*
 * Checks DateTime, its texts and its time stamps against a host whose zone the test sets. The
 * host's clock stands at 09:30 UTC on 1 March 2026 when a test starts. The offset can change
 * within a test, so a local time read back follows the zone in force at that moment.
 */
#include "core/time/DateTimeExtension.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace DateTimeExtension;
using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, KnowsTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);
  // 2100 is divisible by 100 but not by 400, so it is no leap year and February ends on the 28th.
  EXPECT_EQ(DateTime(2100, 3, 1).AddDays(-1).ToString("dd/MM"), "28/02");
  EXPECT_EQ(DateTime(2026, 3, 1).DayOfWeek(), DayOfWeek::Sunday);
  EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
}

TEST_F(DateTimeTest, TheBinaryFormNamesTheSameMomentInAnotherZone) {
  host->utcOffsetSeconds = 8 * 3600;
  EXPECT_EQ(W_SDK::Tools::Now().ToString(), "2026-03-01 17:30:00");
  const int64_t stored = DateTime::Now().ToBinary();
  // The top two bits hold the kind, and 2 stands for local time. The ticks below them are kept in
  // UTC, so 17:30 at +8 hours comes back as 23:30 of the day before at -10 hours.
  EXPECT_EQ(static_cast<uint64_t>(stored) >> 62, 2u);
  host->utcOffsetSeconds = -10 * 3600;
  EXPECT_EQ(DateTime::FromBinary(stored)->ToString(), "2026-02-28 23:30:00");

  // This is the UTC mark, 1 shifted left by 62, plus the 621355968000000000 ticks of 100
  // nanoseconds from year 1 to 1970.
  EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 5233041986427387904);
  EXPECT_EQ(DateTime::FromBinary(5233041986427387904)->Kind(), DateTimeKind::Utc);
  EXPECT_FALSE(DateTime::FromBinary(INT64_MAX));
}

TEST_F(DateTimeTest, ParsesItsOwnTextsAndThoseOfServers) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-01 09:30:15", "2026-03-01 09:30:15.000"},
      {" 2026-03-01 ", "2026-03-01 00:00:00.000"},
      {"2026-03-01T09:30", "2026-03-01 09:30:00.000"},
      {"2026-03-01T07:30:15.25+08:00", "2026-02-28 23:30:15.250"},
      {"2026-03-01T09:30:15Z", "2026-03-01 09:30:15.000"},
      {"Sun, 01 Mar 2026 09:30:15 GMT", "2026-03-01 09:30:15.000"}};
  for (const auto& [text, expected] : cases) {
    const auto parsed = DateTime::TryParse(text);
    // A text that fails to parse becomes the year 1 here and so shows up as a mismatch.
    EXPECT_EQ(parsed.value_or(DateTime()).ToString("yyyy-MM-dd HH:mm:ss.fff"), expected);
  }
  for (const char* text : {"", "soon", "2026-02-30", "0000-01-01", "2026-03-01 25:00", "2026-03",
                           "2026-03-01 09:30:15 x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(DateTimeTest, ConvertsTimeStamps) {
  host->utcOffsetSeconds = 3600;
  // At an offset of one hour, 01:00:02 local time is two seconds after the epoch, or 2000 in
  // milliseconds.
  EXPECT_EQ(ToTimestamp(DateTime(1970, 1, 1, 1, 0, 2), true), 2000);
  EXPECT_EQ(ToTimestamp(DateTime::Now()), host->startUnixSeconds);
  EXPECT_EQ(ToDateTime(0, true), DateTime(1970, 1, 1, 1));
  EXPECT_EQ(ToTimestamp(*ToDateTime("1772357400123", false, true), true), 1772357400123);
  EXPECT_FALSE(ToDateTime("12x"));
  EXPECT_FALSE(ToDateTime(INT64_MAX));
  // Only the number out of range is reported. The text that is no number fails without an error.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("时间戳转本地时间错误:9223372036854775807"));
}

}  // namespace
