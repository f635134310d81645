#include <fmt/core.h>
#include <locale.h>
#include <time.h>

#include <cctype>
#include <stdexcept>

#include "core/text/NumberText.h"
#include "core/time/DateTime.h"

namespace {

// Each before any shorter one that it begins with.
constexpr const char* kFormats[] = {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S",
                                    "%Y-%m-%d %H:%M",    "%Y-%m-%dT%H:%M",
                                    "%Y-%m-%d",          "%a, %d %b %Y %H:%M:%S"};

// Gives the rest of the text, or null. Names of days and months are English in every locale.
const char* Scan(const char* text, const char* format, tm& fields) {
  static const locale_t kEnglish = newlocale(LC_ALL_MASK, "C", nullptr);
  return strptime_l(text, format, &fields, kEnglish);
}

// Takes a fraction of a second, such as ".25", off the text and gives it in ticks.
int64_t TakeFraction(const char*& text) {
  if (*text != '.') return 0;
  int64_t ticks = 0;
  int64_t place = TimeSpan::kTicksPerSecond;
  while (std::isdigit(static_cast<unsigned char>(*++text))) ticks += (*text - '0') * (place /= 10);
  return ticks;
}

std::optional<DateTime> Finish(const tm& fields, const char* rest) {
  const DateTime whole(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                       fields.tm_min, fields.tm_sec);
  const int64_t ticks = whole.Ticks() + TakeFraction(rest);
  if (!*rest) return DateTime(ticks);
  tm zone{};
  const char* end = Scan(rest, " GMT", zone);
  if (!end) end = Scan(rest, "%z", zone);
  if (!end || *end) return std::nullopt;
  return DateTime(ticks - TimeSpan::FromSeconds(zone.tm_gmtoff).ticks, DateTimeKind::Utc);
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},
                                                     {"MM", Month()},
                                                     {"dd", Day()},
                                                     {"HH", Hour()},
                                                     {"mm", Minute()},
                                                     {"ss", Second()},
                                                     {"fff", TimeOfDay().Milliseconds()}};
  std::string text(format);
  for (const auto& [token, value] : fields) {
    for (size_t at; (at = text.find(token)) != text.npos;) {
      text.replace(at, token.size(), fmt::format("{:0{}}", value, token.size()));
    }
  }
  return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const std::string trimmed(NumberText::Trim(text));
  try {
    for (const char* format : kFormats) {
      tm fields{};
      if (const char* rest = Scan(trimmed.c_str(), format, fields)) return Finish(fields, rest);
    }
  } catch (const std::out_of_range&) {
    // It has the form of a date, but there is no such day.
  }
  return std::nullopt;
}
