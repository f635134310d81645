#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/TimeSpan.h"

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

namespace DataTimeExtensionConst {

inline constexpr std::string_view DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
inline constexpr std::string_view DateHmFormatString = "yyyy-MM-dd HH:mm";
inline constexpr std::string_view DateFormatString = "yyyy-MM-dd";
inline constexpr int64_t TiksUtc1970 = 621355968000000000;

}  // namespace DataTimeExtensionConst

// A reading of a clock in the years 1 to 9999, as ticks of 100 ns since 0001-01-01. Local time is
// the host's. Whatever would leave the range, or name no date, throws std::out_of_range.
class DateTime {
 public:
  DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime UnixEpoch();
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // From 1.
  ::DayOfWeek DayOfWeek() const;
  TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::kTicksPerDay}; }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // Midnight at the start of the day.
  DateTime Date() const { return DateTime(ticks_ - TimeOfDay().ticks, kind_); }

  DateTime AddDays(double days) const;
  DateTime AddSeconds(double seconds) const;
  // Each takes a time of unspecified kind to be of the other kind.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // The kind in the top two bits and the ticks below. A local time is stored as UTC, so that it
  // names the same moment in another time zone. Nothing for a number that is not such a form.
  int64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(int64_t binary);

  // Fills in yyyy, MM, dd, HH, mm, ss and fff. The same in every language.
  std::string ToString(
      std::string_view format = DataTimeExtensionConst::DateTimeFormatString) const;
  // Reads "2026-03-01", "2026-03-01 09:30[:15[.250]]" (also with a T for the blank), and HTTP's
  // "Sun, 01 Mar 2026 09:30:15 GMT". With a zone (Z, GMT, +08:00) it gives UTC, else no kind.
  static std::optional<DateTime> TryParse(std::string_view text);

  // These look at the readings alone, whatever their kinds.
  TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

namespace W_SDK::Tools {

// The device's local date and time.
inline DateTime Now() { return DateTime::Now(); }

}  // namespace W_SDK::Tools
