#pragma once

#include <string>
#include <vector>

// The scripts' numbers, rising, from the folders of the source tree.
std::vector<int> LevelNumbers();
std::string WalkthroughOf(int level);
