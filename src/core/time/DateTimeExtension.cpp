/*
 * Converts between calendar times and counts since the Unix epoch; the text overload parses its
 * number and leaves the rest to the numeric one.
 */
#include "core/time/DateTimeExtension.h"

#include <stdexcept>

#include "core/text/NumberText.h"
#include "engine/base/Debug.h"

namespace DateTimeExtension {

int64_t ToTimestamp(const DateTime& dt, bool millisecond) {
  const int64_t unit = millisecond ? TimeSpan::kTicksPerMillisecond : TimeSpan::kTicksPerSecond;
  // Integer division cuts toward zero, so half a second before the epoch gives 0, not -1.
  return (dt.ToUniversalTime() - DateTime::UnixEpoch()).ticks / unit;
}

std::optional<DateTime> ToDateTime(int64_t timestamp, bool localTime, bool millisecond) {
  try {
    // Dividing by a double keeps the fraction: 1500 ms becomes 1.5 s.
    const DateTime utc = DateTime::UnixEpoch().AddSeconds(timestamp / (millisecond ? 1000.0 : 1.0));
    return localTime ? utc.ToLocalTime() : utc;
  } catch (const std::out_of_range&) {
    Debug::Error("时间戳转本地时间错误:{0}", timestamp);
    return std::nullopt;
  }
}

std::optional<DateTime> ToDateTime(std::string_view timestamp, bool localTime, bool millisecond) {
  const std::optional<int64_t> number = NumberText::ParseLong(timestamp);
  return number ? ToDateTime(*number, localTime, millisecond) : std::nullopt;
}

}  // namespace DateTimeExtension
