#pragma once

#include "core/time/DateTime.h"

// Unix time stamps, in seconds or with `millisecond` in milliseconds.
namespace DateTimeExtension {

// A time of unspecified kind is taken as local.
int64_t ToTimestamp(const DateTime& dt, bool millisecond = false);
// Nothing, and an error line, for a time stamp outside the calendar.
std::optional<DateTime> ToDateTime(int64_t timestamp, bool localTime = false,
                                   bool millisecond = false);
// Also nothing, silently, for a text that is not a whole number.
std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime = false,
                                   bool millisecond = false);

}  // namespace DateTimeExtension
