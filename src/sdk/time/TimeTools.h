#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"

// Readings of the server clock (see GetServerTime.h). Time stamps are Unix seconds.
namespace W_SDK::Tools {

int64_t GetNowTimeStamp();
inline int64_t GetServerTime() { return GetNowTimeStamp(); }
bool IsGetServerTime();
int64_t GetAfterTime(int hour);

// 1970-01-01 for a time stamp outside the calendar.
DateTime GetDateTime(int64_t timeStamp, bool toLocal = false);
// A time of unspecified kind counts as local.
int64_t GetTimeStamp(const DateTime& dt);

// Now, in the stored time zone. The second form is `offsetTime` seconds later.
std::string GetStringTime(std::string_view format);
std::string GetStringTime(int offsetTime);

// One second after the device's midnight at the end of today, and the seconds left until then.
// Today is the date in UTC, or with `isUTC_Offset` in the stored time zone.
int64_t GetNow24TimeStamp(bool isUTC_Offset);
int GetNow24OverTimeStamp();
// The device's midnight at the start of the first Monday after today.
int64_t GetNextWeekMondayTime();

// Whole days from 1970-01-01, without a sign.
int GetDayFormTimeStamp(int64_t timestamp);
int GetTotalDay(bool isLocal);
// Days since the first call on this device.
int InstallDay();

}  // namespace W_SDK::Tools
