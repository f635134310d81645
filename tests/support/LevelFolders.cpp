/*
 * Finds the numbered level folders in the source tree and reads their walkthroughs.
 */
#include "tests/support/LevelFolders.h"

#include <filesystem>

#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

std::vector<int> LevelNumbers() {
  std::vector<int> numbers;
  for (const auto& folder : std::filesystem::directory_iterator(SourcePath("levels"))) {
    // A name that does not start with a number gives 0 and is skipped.
    if (const int number = std::atoi(folder.path().filename().c_str())) numbers.push_back(number);
  }
  std::ranges::sort(numbers);
  return numbers;
}

std::string WalkthroughOf(int level) {
  return Files::Read(SourcePath(fmt::format("levels/{:03}/walkthrough.play", level))).value();
}
