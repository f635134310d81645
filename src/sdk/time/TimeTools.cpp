/*
 * Turns the server clock's reading into dates, day counts and deadlines. Each reading of the
 * present starts from GetNowTimeStamp, which adds the seconds counted since the base to the NTP
 * time. A local date is made by adding the UTC offset to the stamp before GetDateTime splits it,
 * so the device's own time zone plays no part in choosing the day.
 */
#include "sdk/time/TimeTools.h"

#include <cstdlib>

#include "core/time/DateTimeExtension.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/time/GetServerTime.h"

namespace W_SDK::Tools {
namespace {

using Clock = W_SDK::GetServerTime;

constexpr char kInstallDayKey[] = "wendInstallDay";
constexpr int64_t kSecondsPerHour = 3600;
constexpr int kDaysPerWeek = 7;

int64_t ShiftedNow(bool isLocal) { return GetNowTimeStamp() + (isLocal ? Clock::UTC_Offset() : 0); }

// Of unspecified kind, so that it is read as the device's midnight.
DateTime Today(bool isLocal) { return DateTime(GetDateTime(ShiftedNow(isLocal)).Date().Ticks()); }

DateTime InStoredZone(int64_t timeStamp) {
  return GetDateTime(timeStamp + PlayerPrefs::GetInt(Clock::kUtcOffsetKey, 0));
}

}  // namespace

int64_t GetNowTimeStamp() {
  return Clock::NTPServerTime() + static_cast<int>(Clock::SecondsSinceBase());
}

bool IsGetServerTime() { return Clock::IsGetServerTime(); }

// The 64-bit constant widens the product, so a large `hour` does not overflow an int.
int64_t GetAfterTime(int hour) { return GetNowTimeStamp() + hour * kSecondsPerHour; }

DateTime GetDateTime(int64_t timeStamp, bool toLocal) {
  return DateTimeExtension::ToDateTime(timeStamp, toLocal).value_or(DateTime(1970, 1, 1));
}

int64_t GetTimeStamp(const DateTime& dt) { return DateTimeExtension::ToTimestamp(dt); }

std::string GetStringTime(std::string_view format) {
  return InStoredZone(GetNowTimeStamp()).ToString(format);
}

std::string GetStringTime(int offsetTime) {
  return InStoredZone(GetNowTimeStamp() + offsetTime).ToString();
}

// For 10 May this gives 11 May, 00:00:01.
int64_t GetNow24TimeStamp(bool isUTC_Offset) {
  return GetTimeStamp(Today(isUTC_Offset).AddDays(1)) + 1;
}

int GetNow24OverTimeStamp() { return GetNow24TimeStamp(true) - GetNowTimeStamp(); }

int64_t GetNextWeekMondayTime() {
  const DateTime today = Today(true);
  // Sunday is 0, so it gives 6 and Monday is 1 day off; Monday gives 0 and the next is 7 days off.
  const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + kDaysPerWeek - 1) % kDaysPerWeek;
  return GetTimeStamp(today.AddDays(kDaysPerWeek - sinceMonday));
}

int GetDayFormTimeStamp(int64_t timestamp) {
  return std::abs((GetDateTime(timestamp) - DateTime::UnixEpoch()).Days());
}

int GetTotalDay(bool isLocal) { return GetDayFormTimeStamp(ShiftedNow(isLocal)); }

int InstallDay() {
  const int today = GetTotalDay(true);
  // 0 stands for "not stored yet". With 19700 stored, day 19703 gives 3.
  if (const int installed = PlayerPrefs::GetInt(kInstallDayKey, 0)) return today - installed;
  PlayerPrefs::SetInt(kInstallDayKey, today);
  return 0;
}

}  // namespace W_SDK::Tools
