#pragma once

#include <string_view>

#include "engine/host/Host.h"

// What the operating system knows about the player's computer.
namespace Desktop {

// The language of a locale's name, such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
// The language that the environment asks programs to speak.
SystemLanguage Language();

int UtcOffsetSeconds();
// Whether a packet for the internet would have a way out. Nothing is sent.
bool HasRoute();

}  // namespace Desktop
