#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

inline constexpr std::array kLanguages = {"English",  "Chinese_TW", "Chinese_CH",
                                          "Japanese", "Korean",     "Vietnamese",
                                          "Thai",     "Arabic",     "Indonesian"};

// The scripts' numbers, rising, from the folders of the source tree.
std::vector<int> LevelNumbers();
std::string WalkthroughOf(int level);
