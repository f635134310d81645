#pragma once

#include "core/time/DateTime.h"

class Text;

// Calendar sums and countdown texts.
namespace TimeManager {

// Whole seconds between two times, whichever is first.
int64_t CaculateTime(const DateTime& oldTime, const DateTime& newTime);
// Only the milliseconds part of the difference, from -999 to 999.
int CaculatePing(const DateTime& oldTime, const DateTime& newTime);

DateTime GetCurrentRealTime();
bool IsPassTheDay(const DateTime& oldTime, const DateTime& currentTime);
// Whole seconds until the next midnight.
int64_t TimeLeftPassTheDay(const DateTime& currentTime);
// These three give a midnight. A week runs from Sunday, and it is its Monday that is given.
DateTime ParseTimeStartDay(const DateTime& time);
DateTime ParseTimeStartWeek(const DateTime& time);
DateTime GetLastDayOfMonth(const DateTime& time);

// "00:01:15", "1:00:05", "1 Day 1 Hour".
std::string ShowTime(int64_t seconds);
// "15", "1:15", "1:00:05"; from one day on, the control stays as it is.
void ShowTime(Text* control, int64_t seconds);
// Call it every frame. It counts `remaining` down in real time and rewrites the control once a
// second, or once an hour while more than a day is left; `timer` is its memory.
void ShowTimeTextOptimal(float& remaining, float& timer, Text* control);
// "15 s", "1m:05s", "1h:00m:05s".
std::string ToDateTimeString(int64_t seconds);

}  // namespace TimeManager

namespace W_SDK::Tools {

// "00:01:15", "-1.01:00:00".
std::string FormatTime(int64_t seconds);
// "01:15", or with `isHMSFomart` "00:01:15". Whole days are dropped.
std::string FormatTime1(int64_t seconds, bool isHMSFomart = false);

}  // namespace W_SDK::Tools
