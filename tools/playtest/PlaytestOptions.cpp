/*
 * Turns the text of a playtest's options into what the engine starts with: the host's settings,
 * and the start of the calendar in seconds. A language, screen size, data folder or clock that
 * makes no sense ends as a UsageError that names its option. Main answers that type with the help
 * text, and other failures with a plain message.
 */
#include "tools/playtest/PlaytestOptions.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/host/ScreenSize.h"
#include "engine/resources/ResourceFolder.h"

namespace {

constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"English", SystemLanguage::English},
    {"Chinese_TW", SystemLanguage::ChineseTraditional},
    {"Chinese_CH", SystemLanguage::ChineseSimplified},
    {"Japanese", SystemLanguage::Japanese},
    {"Korean", SystemLanguage::Korean},
    {"Vietnamese", SystemLanguage::Vietnamese},
    {"Thai", SystemLanguage::Thai},
    {"Arabic", SystemLanguage::Arabic},
    {"Indonesian", SystemLanguage::Indonesian}};

SystemLanguage LanguageNamed(const std::string& name) {
  if (name.empty()) return SystemLanguage::English;
  std::string choices;
  for (const auto& [known, language] : kLanguages) {
    if (name == known) return language;
    // Gathered while searching, so the list is complete by the time nothing has matched.
    choices += fmt::format(" {}", known);
  }
  throw UsageError(fmt::format("--language: '{}' is not one of{}", name, choices));
}

Vec2 ScreenSize(const std::string& text) {
  try {
    return ParseScreenSize(text);
  } catch (const std::invalid_argument& error) {
    // Thrown again as a UsageError, since main would otherwise report it as a failed run.
    throw UsageError(fmt::format("--screen: {}", error.what()));
  }
}

}  // namespace

HostSettings PlaytestOptions::ToHostSettings(const std::string& throwAwayDir) const {
  namespace fs = std::filesystem;
  HostSettings settings{.dataDir = fs::absolute(dataDir.empty() ? throwAwayDir : dataDir),
                        .resourceDir = FindResourceFolder(),
                        .screenSize = ScreenSize(screen),
                        .language = LanguageNamed(language),
                        .seed = seed,
                        .offline = true,
                        .developer = developer};
  // Must come before the folder is made, so that a dataDir set by the hook is the one created.
  if (adjustHost) adjustHost(settings);
  std::error_code error;
  fs::create_directories(settings.dataDir, error);
  if (error) throw UsageError(fmt::format("--data-dir: '{}': {}", dataDir, error.message()));
  return settings;
}

int64_t PlaytestOptions::StartUnixSeconds() const {
  using namespace std::chrono;
  unsigned y = 0, m = 0, d = 0, hour = 0, minute = 0;
  // Catches whatever follows the minutes: "2026-03-01T09:30Z" fills six fields, so only a count of
  // exactly five means that the text ended there.
  char extra;
  const int count =
      std::sscanf(clock.c_str(), "%4u-%2u-%2uT%2u:%2u%c", &y, &m, &d, &hour, &minute, &extra);
  const year_month_day date{year(y), month(m), day(d)};
  if (count != 5 || !date.ok() || hour > 23 || minute > 59) {
    throw UsageError(
        fmt::format("--clock: expected a time like 2026-03-01T09:30, not '{}'", clock));
  }
  // The clock is read as UTC, whatever the machine's time zone: 09:30 is 34200 seconds after that
  // day's midnight.
  return sys_seconds(sys_days(date) + hours(hour) + minutes(minute)).time_since_epoch().count();
}
