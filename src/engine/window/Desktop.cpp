/*
 * Works out facts about the computer afresh on each call and keeps nothing in between. Language
 * picks an environment variable, and LanguageOfLocale shortens its value and looks it up in
 * kLocales. HasRoute tries to connect a socket over IPv4 and, if that fails, over IPv6.
 */
#include "engine/window/Desktop.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "engine/base/Owned.h"

namespace Desktop {
namespace {

// The first that matches holds.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"C", SystemLanguage::English},
    {"POSIX", SystemLanguage::English},
    {"en", SystemLanguage::English},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh_MO", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"vi", SystemLanguage::Vietnamese},
    {"th", SystemLanguage::Thai},
    {"ar", SystemLanguage::Arabic},
    {"id", SystemLanguage::Indonesian}};

// Connecting a datagram socket only looks the address up in the routing table.
bool HasRouteTo(const char* address) {
  // Numeric only, so that no name server is asked.
  const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(address, "9", &hints, &found) != 0) return false;
  const Owned<addrinfo, freeaddrinfo> target(found);
  const int probe = socket(target->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const bool routed = connect(probe, target->ai_addr, target->ai_addrlen) == 0;
  close(probe);
  return routed;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@:"));
  const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
  for (const auto& [name, language] : kLocales) {
    // Both forms are tried on each row, so the order of rows matters: "zh_TW.UTF-8" gives "zh_TW"
    // and "zh", and has to meet its own row before the plain "zh" row, which is the one that takes
    // "zh_CN".
    if (name == withRegion || name == bare) return language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage Language() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that is set and not empty decides, even when its language turns out
    // unknown. Of a list such as "ja:en" only the first entry counts.
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::English;
}

int UtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

// These addresses are reserved for documentation, so only a default route leads to them.
bool HasRoute() { return HasRouteTo("203.0.113.1") || HasRouteTo("2001:db8::1"); }

}  // namespace Desktop
