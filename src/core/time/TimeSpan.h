#pragma once

#include <compare>
#include <cstdint>

// A length of time in ticks of 100 ns. It may be negative.
struct TimeSpan {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  static constexpr TimeSpan FromSeconds(int64_t seconds) { return {seconds * kTicksPerSecond}; }

  // The parts, each cut toward zero and with the sign of the whole.
  int Days() const { return ticks / kTicksPerDay; }
  int Hours() const { return ticks / kTicksPerHour % 24; }
  int Minutes() const { return ticks / kTicksPerMinute % 60; }
  int Seconds() const { return ticks / kTicksPerSecond % 60; }
  int Milliseconds() const { return ticks / kTicksPerMillisecond % 1000; }

  double TotalDays() const { return 1.0 * ticks / kTicksPerDay; }
  double TotalMinutes() const { return 1.0 * ticks / kTicksPerMinute; }
  double TotalSeconds() const { return 1.0 * ticks / kTicksPerSecond; }

  auto operator<=>(const TimeSpan&) const = default;

  int64_t ticks = 0;
};
