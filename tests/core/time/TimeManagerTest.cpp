/*
 * Checks day arithmetic and the several ways of writing a duration. The calendar functions get
 * fixed dates next to the end of a day, week or month, the writers are compared side by side on
 * the same seconds, and the countdown is driven frame by frame.
 */
#include "core/time/TimeManager.h"
#include "engine/widgets/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace TimeManager;
using namespace W_SDK::Tools;
using TimeManagerTest = EngineTest;

TEST_F(TimeManagerTest, MeasuresAndFindsDays) {
  const DateTime wednesday(2024, 2, 7, 23, 59, 0);
  EXPECT_EQ(CaculateTime(wednesday.AddSeconds(1.9), wednesday), 1);
  // These 36524 days make more seconds than a 32-bit int can hold.
  EXPECT_EQ(CaculateTime(DateTime(1900, 1, 1), DateTime(2000, 1, 1)), 3155673600);
  EXPECT_EQ(CaculatePing(wednesday.AddSeconds(1.9), wednesday), -900);
  EXPECT_EQ(TimeLeftPassTheDay(wednesday), 60);
  EXPECT_FALSE(IsPassTheDay(wednesday, wednesday.AddSeconds(59)));
  // Exactly 60 seconds later it is midnight, which already belongs to the next day.
  EXPECT_TRUE(IsPassTheDay(wednesday, wednesday.AddSeconds(60)));
  EXPECT_EQ(GetLastDayOfMonth(wednesday), DateTime(2024, 2, 29));
  EXPECT_EQ(ParseTimeStartWeek(wednesday), DateTime(2024, 2, 5));
  // This is a Sunday, and it gives the Monday after it, not the one before.
  EXPECT_EQ(ParseTimeStartWeek(DateTime(2024, 2, 11)), DateTime(2024, 2, 12));
}

TEST_F(TimeManagerTest, WritesDurations) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {-5, {"00:00:00", "-5", "-5 s", "-00:00:05", "00:00", "00:00:00"}},
      {5, {"00:00:05", "5", "5 s", "00:00:05", "00:05", "00:00:05"}},
      {75, {"00:01:15", "1:15", "1m:15s", "00:01:15", "01:15", "00:01:15"}},
      {3600, {"1:00:00", "1:00:00", "1h:00m:00s", "01:00:00", "1:00", "1:00:00"}},
      {3661, {"1:01:01", "1:01:01", "1h:01m:01s", "01:01:01", "1:01:01", "1:01:01"}},
      {90000, {"1 Day 1 Hour", "", "25h:00m:00s", "1.01:00:00", "1:00", "1:00:00"}}};
  for (const auto& [seconds, expected] : cases) {
    // A new label for each row, so a text that is not written stays empty instead of showing the
    // row before.
    Text label;
    ShowTime(&label, seconds);
    EXPECT_EQ((std::vector{ShowTime(seconds), label.text, ToDateTimeString(seconds),
                           FormatTime(seconds), FormatTime1(seconds), FormatTime1(seconds, true)}),
              expected);
  }
}

TEST_F(TimeManagerTest, ACountdownIsRewrittenEachSecondOfItsLastDay) {
  for (auto [remaining, expected] : {std::pair{100.5f, "00:01:39"}, {90000.f, ""}}) {
    Text label;
    float timer = 0;
    // These frames last between one and two seconds, so the last rewrite comes with about 99.5
    // seconds left, which reads 00:01:39.
    for (int frame = 0; frame < 110; ++frame) {
      Step();
      ShowTimeTextOptimal(remaining, timer, &label);
    }
    EXPECT_EQ(label.text, expected);
  }
}

}  // namespace
