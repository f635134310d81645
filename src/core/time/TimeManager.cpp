/*
 * Does calendar arithmetic on DateTime values and turns counts of seconds into countdown texts.
 * Most longer texts end in the part that MinutesAndSeconds makes, and the control functions take
 * theirs from the ShowTime that returns a string, at least from one hour up. Nothing is remembered
 * here between calls: a running countdown lives in the two floats that the caller passes in again
 * each time.
 */
#include "core/time/TimeManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Debug.h"
#include "engine/widgets/Text.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// "02:05", of the minutes and seconds that are left over from whole hours.
std::string MinutesAndSeconds(int64_t seconds) {
  return fmt::format("{:02}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace

namespace TimeManager {

int64_t CaculateTime(const DateTime& oldTime, const DateTime& newTime) {
  // The cut to whole seconds comes before the sign is dropped, so 1.9 s gives 1 in either
  // direction.
  return std::abs((newTime - oldTime).ticks / TimeSpan::kTicksPerSecond);
}

int CaculatePing(const DateTime& oldTime, const DateTime& newTime) {
  return (newTime - oldTime).Milliseconds();
}

DateTime GetCurrentRealTime() { return DateTime::Now(); }

bool IsPassTheDay(const DateTime& oldTime, const DateTime& currentTime) {
  // Compares midnights, not elapsed time: from 23:59 to 00:01 is a new day after two minutes.
  return currentTime.Date() > oldTime.Date();
}

int64_t TimeLeftPassTheDay(const DateTime& currentTime) {
  // At midnight exactly this is a full day, 86400, not 0.
  return CaculateTime(currentTime, currentTime.Date().AddDays(1));
}

DateTime ParseTimeStartDay(const DateTime& time) { return time.Date(); }

DateTime ParseTimeStartWeek(const DateTime& time) {
  static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  const int weekday = static_cast<int>(time.DayOfWeek());
  Debug::Info("time.DayOfWeek {}", kNames[weekday]);
  // Wednesday, 3, goes back two days; Sunday, 0, goes forward one.
  return time.Date().AddDays(1 - weekday);
}

DateTime GetLastDayOfMonth(const DateTime& time) {
  // On 10 April this adds 30 - 10 = 20 days.
  return time.Date().AddDays(DateTime::DaysInMonth(time.Year(), time.Month()) - time.Day());
}

std::string ShowTime(int64_t seconds) {
  if (seconds < kHour) return "00:" + MinutesAndSeconds(std::max<int64_t>(seconds, 0));
  if (seconds < kDay) return fmt::format("{}:{}", seconds / kHour, MinutesAndSeconds(seconds));
  return fmt::format("{} Day {} Hour", seconds / kDay, seconds % kDay / kHour);
}

void ShowTime(Text* control, int64_t seconds) {
  if (!control) ThrowEmptyRef();
  if (seconds < kMinute) {
    control->text = std::to_string(seconds);
  } else if (seconds < kHour) {
    control->text = fmt::format("{}:{:02}", seconds / kMinute, seconds % kMinute);
  } else if (seconds < kDay) {
    control->text = ShowTime(seconds);
  }
}

void ShowTimeTextOptimal(float& remaining, float& timer, Text* control) {
  if (!control) ThrowEmptyRef();
  remaining -= Time::UnscaledDelta();
  timer += Time::UnscaledDelta();
  // Once no more than a day is left the threshold drops from 3600 to 1, so a timer that stood at
  // 1800 triggers a rewrite at once.
  if (timer < (remaining > kDay ? kHour : 1)) return;
  control->text = ShowTime(static_cast<int64_t>(remaining));
  // The excess over the threshold is dropped, which does not disturb the countdown, since
  // `remaining` is counted separately.
  timer = 0;
}

std::string ToDateTimeString(int64_t seconds) {
  if (seconds < kMinute) return fmt::format("{} s", seconds);
  if (seconds < kHour) return fmt::format("{}m:{:02}s", seconds / kMinute, seconds % kMinute);
  return fmt::format("{}h:{:02}m:{:02}s", seconds / kHour, seconds % kHour / kMinute,
                     seconds % kMinute);
}

}  // namespace TimeManager

namespace W_SDK::Tools {

std::string FormatTime(int64_t seconds) {
  // The parts are taken from the absolute value, as % on a negative count would put a sign in each
  // of them.
  const int64_t length = std::abs(seconds);
  const std::string days = length >= kDay ? fmt::format("{}.", length / kDay) : "";
  return fmt::format("{}{}{:02}:{}", seconds < 0 ? "-" : "", days, length % kDay / kHour,
                     MinutesAndSeconds(length));
}

std::string FormatTime1(int64_t seconds, bool isHMSFomart) {
  // Negative counts become 0, and 90000 becomes 3600, so the day form of ShowTime is never reached
  // from here.
  seconds = std::max<int64_t>(seconds, 0) % kDay;
  if (isHMSFomart) return TimeManager::ShowTime(seconds);
  if (seconds < kHour) return MinutesAndSeconds(seconds);
  // In the first minute of an hour, the short form leaves the minutes out.
  if (seconds % kHour < kMinute) return fmt::format("{}:{:02}", seconds / kHour, seconds % kHour);
  return TimeManager::ShowTime(seconds);
}

}  // namespace W_SDK::Tools
