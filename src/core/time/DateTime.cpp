/*
 * Converts between ticks and calendar fields through the day count of std::chrono, shifts readings
 * between UTC and local time, and packs them into 64 bits. Fields are checked in TicksOf and tick
 * counts in the constructor that takes them, so a DateTime holds 0 to kMaxTicks. The current time
 * and the zone offset come from the host.
 */
#include "core/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/host/Host.h"

namespace {

namespace chrono = std::chrono;
using DataTimeExtensionConst::TiksUtc1970;

// About 3.16e18, which is below 2^62 (about 4.61e18), so the ticks never reach the two kind bits
// of ToBinary.
constexpr int64_t kMaxTicks = 3652059 * TimeSpan::kTicksPerDay - 1;  // The end of the year 9999.
constexpr int kKindShift = 62;
constexpr int64_t kKindUnit = int64_t{1} << kKindShift;

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("no such date or time"); }

chrono::sys_days DayOf(int64_t ticks) {
  return chrono::sys_days(
      chrono::days(ticks / TimeSpan::kTicksPerDay - TiksUtc1970 / TimeSpan::kTicksPerDay));
}

chrono::year_month_day CalendarOf(int64_t ticks) { return DayOf(ticks); }

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // DaysInMonth throws for a bad year or month before the day is compared. Without the check of
  // the day, sys_days would carry 30 February 2026 over to 2 March.
  if (!within(day, 1, DateTime::DaysInMonth(year, month)) || !within(hour, 0, 23) ||
      !within(minute, 0, 59) || !within(second, 0, 59)) {
    ThrowOutOfRange();
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  return TiksUtc1970 + date.time_since_epoch().count() * TimeSpan::kTicksPerDay +
         TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second).ticks;
}

int64_t UtcOffsetTicks() { return TimeSpan::FromSeconds(Host::Current().UtcOffsetSeconds()).ticks; }

// At either end of the calendar, a change of zone stops at the end.
DateTime InZone(int64_t ticks, DateTimeKind kind) {
  // Going to UTC from the first midnight of year 1, in a zone ahead of it, gives negative ticks.
  // The constructor would throw for them, so they become 0.
  return DateTime(std::clamp<int64_t>(ticks, 0, kMaxTicks), kind);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  const int64_t sinceEpoch = Host::Current().UnixMilliseconds() * TimeSpan::kTicksPerMillisecond;
  return DateTime(TiksUtc1970 + sinceEpoch, DateTimeKind::Utc);
}

DateTime DateTime::UnixEpoch() { return DateTime(TiksUtc1970, DateTimeKind::Utc); }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) ThrowOutOfRange();
  return unsigned((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const { return int(CalendarOf(ticks_).year()); }
int DateTime::Month() const { return unsigned(CalendarOf(ticks_).month()); }
int DateTime::Day() const { return unsigned(CalendarOf(ticks_).day()); }
// 1 March 2026 is 59 days after 1 January, which gives 60.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const {
  return static_cast<::DayOfWeek>(chrono::weekday(DayOf(ticks_)).c_encoding());
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 24 * 3600); }

DateTime DateTime::AddSeconds(double seconds) const {
  // Negated so that NaN is refused too. The bound also keeps the rounded milliseconds and the sum
  // of ticks within 64 bits.
  if (!(std::abs(seconds) <= TimeSpan{kMaxTicks}.TotalSeconds())) ThrowOutOfRange();
  return DateTime(ticks_ + std::llround(seconds * 1000) * TimeSpan::kTicksPerMillisecond, kind_);
}

DateTime DateTime::ToUniversalTime() const {
  return kind_ == DateTimeKind::Utc ? *this : InZone(ticks_ - UtcOffsetTicks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return InZone(ticks_ + UtcOffsetTicks(), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
  // The ticks become UTC while the kind bits still say Local, which tells FromBinary to convert
  // back.
  const int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  return ticks | static_cast<int64_t>(kind_) << kKindShift;
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
  const int64_t ticks = binary & (kKindUnit - 1);
  if (ticks > kMaxTicks) return std::nullopt;
  // Local is 2, so it sets the top bit and makes the number negative. The ticks below are UTC,
  // which is how ToLocalTime takes a time of unspecified kind.
  if (binary < 0) return DateTime(ticks).ToLocalTime();
  return DateTime(ticks, static_cast<DateTimeKind>(binary >> kKindShift));
}
