#pragma once

#include <string>

// The game's identity and addresses.
namespace Config {

inline constexpr char package_name[] = "com.wendrel.sideways";
inline constexpr char OS_TYPE[] = "android";
inline constexpr int ID_GAME = 1;

inline const std::string OPEN_LINK_RATE = std::string("market://details?id=") + package_name;

// The pages that the settings screen opens, from resources/Links.json. A blank one opens nothing.
std::string LinkFeedback();
std::string LinkPolicy();
std::string LinkTerm();

// Nothing contacts these. Their hosts are reserved example names.
inline constexpr char LINK_SERVER[] = "http://log.wendrel.example/api/log_event.php";
inline constexpr char LINK_SERVER_USER_DATA[] = "http://log.wendrel.example/api/register.php";
inline constexpr char LINK_SERVER_GET_VERSION_UPDATE[] =
    "http://partner.example/android/apps/control-new.php?code=sideways&date_install={0}"
    "&version={1}&deviceID={2}&country={3}&id_partner={4}&packageName={5}";

}  // namespace Config
