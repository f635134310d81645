/*
 * Finds the levels that exist as numbered folders, and reads the script of one.
 */
#include "tools/playtest/Walkthroughs.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/storage/Files.h"

std::vector<int> LevelNumbers() {
  std::vector<int> numbers;
  for (const auto& folder : std::filesystem::directory_iterator(LEVELS_DIR)) {
    // A name that does not start with a number gives 0 and is skipped.
    if (const int number = std::atoi(folder.path().filename().c_str())) numbers.push_back(number);
  }
  std::ranges::sort(numbers);
  return numbers;
}

std::string WalkthroughOf(int level) {
  return Files::Read(fmt::format("{}/{:03}/walkthrough.play", LEVELS_DIR, level)).value();
}
