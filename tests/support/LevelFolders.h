/*
 * Gives the language names as one constant array, and brings in the walkthrough tools.
 */
#pragma once

#include <algorithm>
#include <array>

#include "tools/playtest/Walkthroughs.h"

inline constexpr std::array kLanguages = {"English",  "Chinese_TW", "Chinese_CH",
                                          "Japanese", "Korean",     "Vietnamese",
                                          "Thai",     "Arabic",     "Indonesian"};
