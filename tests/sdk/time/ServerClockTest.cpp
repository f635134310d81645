/*
 * Tests the SDK's clock, which follows the device until two time sources agree and the servers'
 * time from then on. StartAt begins a run with a chosen device time and zone, and Agree supplies
 * the two matching reports. Preferences outlast StartAt, which the tests on the zone and the
 * install day depend on. Expected dates are worked out from kTime.
 */
#include "engine/host/StartHook.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/time/GetServerTime.h"
#include "sdk/time/ServerTimeUtil.h"
#include "sdk/time/TimeTools.h"
#include "tests/support/PhoneTest.h"

namespace {

using namespace W_SDK;

constexpr int64_t kTime = 1'700'000'000;  // Tuesday 2023-11-14 22:13:20 UTC.
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class ServerClockTest : public PhoneTest {
 protected:
  void StartAt(int64_t deviceTime, int zone = 0) {
    RestartPhone();
    // The host's clock and zone have to be set before the start hooks run, so that the services
    // start up with them.
    host->startUnixSeconds = deviceTime;
    host->utcOffsetSeconds = zone;
    StartHook::Run(StartHook::When::AfterSceneLoad);
  }
  static void Agree(int64_t time) {
    for (const char* source : {"a", "b"}) ServerTimeUtil::AddTime(source, time);
  }
};

TEST_F(ServerClockTest, RunsOnTheDeviceClockAndThenOnTheServersAlone) {
  StartAt(kTime);
  // Game time stands still, yet the clock must go on. It counts whole seconds, so 30.5 gives 30.
  Time::SetScale(0);
  RunFor(30.5f);
  EXPECT_EQ(Tools::GetNowTimeStamp(), kTime + 30);
  Agree(kTime + kDay);
  EXPECT_EQ(Tools::GetServerTime(), kTime + kDay);
  GetServerTime::DataStandardTime();
  RunFor(5.2f);
  EXPECT_EQ(Tools::GetServerTime(), kTime + kDay + 5);
}

TEST_F(ServerClockTest, TakesTheEarlierSourceOfTheFirstPairThatAgrees) {
  struct Case {
    std::vector<std::pair<const char*, int>> reports;
    std::optional<int> agreed;
  };
  // Reports agree when they are less than 100 seconds apart, so 99 passes and 100 does not. One
  // source cannot agree with itself, and its newer report replaces the older: "a" moves to 510,
  // matches "b" at 500 and, as the earlier source, supplies the result. After an agreement later
  // reports change nothing.
  const Case cases[] = {
      {{{"a", 0}, {"b", 99}}, 0},
      {{{"a", 0}, {"b", 100}, {"c", -100}}, {}},
      {{{"a", 0}, {"b", 500}, {"c", 50}}, 0},
      {{{"a", 0}, {"a", 1}}, {}},
      {{{"a", 0}, {"b", 500}, {"a", 510}}, 510},
      {{{"a", 0}, {"b", 1}, {"a", 900}, {"b", 900}}, 0},
  };
  for (const auto& [reports, agreed] : cases) {
    StartAt(kTime - kDay);
    for (const auto& [source, time] : reports) ServerTimeUtil::AddTime(source, kTime + time);
    EXPECT_EQ(Tools::IsGetServerTime(), agreed.has_value());
    EXPECT_EQ(Tools::GetNowTimeStamp(), kTime + agreed.value_or(-kDay));
  }
}

TEST_F(ServerClockTest, OnlyAZoneEastOfGreenwichIsKeptFromRunToRun) {
  // The order matters, since each run inherits the preferences of the one before. Offsets lose
  // their fraction, so -3.5 becomes -3 and 5.5 becomes 5. That 5 is the first one east of
  // Greenwich and is kept, whatever the device says in the last two runs.
  const std::pair<double, int> runs[] = {{-5, -5}, {-3.5, -3}, {0, 0}, {5.5, 5}, {8, 5}, {-5, 5}};
  for (const auto& [deviceHours, usedHours] : runs) {
    StartAt(kTime, deviceHours * kHour);
    EXPECT_EQ(GetServerTime::UTC_Offset(), usedHours * kHour) << deviceHours;
  }
}

TEST_F(ServerClockTest, TheFirstAgreementRecordsTheLocalInstallDay) {
  StartAt(kTime - 50 * kDay, 8 * kHour);
  Agree(kTime);
  // kTime / kDay is 19675, but eight hours east it is already 06:13 on the next day, hence the 1.
  // The device clock is 50 days behind and must not affect the result.
  EXPECT_EQ(PlayerPrefs::GetInt("wendInstallDay"), kTime / kDay + 1);
  StartAt(kTime, 8 * kHour);
  Agree(kTime + 3 * kDay);
  EXPECT_EQ(Tools::InstallDay(), 3);
}

TEST_F(ServerClockTest, DatesFollowTheZone) {
  StartAt(kTime, 8 * kHour);
  const auto local = [](int64_t time) { return Tools::GetDateTime(time, true).ToString(); };
  EXPECT_EQ(Tools::GetStringTime("yyyyMMddHHmmss"), "20231115061320");
  EXPECT_EQ(Tools::GetStringTime(-20), "2023-11-15 06:13:00");
  EXPECT_EQ(local(Tools::GetAfterTime(2)), "2023-11-15 08:13:20");
  EXPECT_EQ(local(Tools::GetNow24TimeStamp(true)), "2023-11-16 00:00:01");
  EXPECT_EQ(local(Tools::GetNow24TimeStamp(false)), "2023-11-15 00:00:01");
  // From 06:13:20 to one second past the next midnight is 17 hours, 46 minutes and 41 seconds.
  EXPECT_EQ(Tools::GetNow24OverTimeStamp(), 17 * kHour + 46 * 60 + 41);
  EXPECT_EQ(Tools::GetDayFormTimeStamp(-2 * kDay - 1), 2);
  // A time beyond the range of dates falls back on the start of 1970.
  EXPECT_EQ(Tools::GetDateTime(INT64_MAX), DateTime(1970, 1, 1));
  TakeErrors();

  // On a Monday the answer is the Monday a week later, not the same day.
  const std::pair<int, int> mondays[] = {{0, 20}, {4, 20}, {5, 27}};  // Wednesday, Sunday, Monday.
  for (const auto& [daysLater, date] : mondays) {
    StartAt(kTime + daysLater * kDay, 8 * kHour);
    EXPECT_EQ(local(Tools::GetNextWeekMondayTime()), fmt::format("2023-11-{} 00:00:00", date));
  }
}

}  // namespace
