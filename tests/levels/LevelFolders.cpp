/*
 * Lists the levels by their folders' names and reads a level's walkthrough from its folder.
 */
#include "tests/levels/LevelFolders.h"

#include <filesystem>

#include "core/text/NumberText.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"

std::vector<int> LevelNumbers() {
  std::vector<int> numbers;
  for (const auto& folder : std::filesystem::directory_iterator(SourcePath("levels"))) {
    if (const auto number = NumberText::ParseInt(folder.path().filename().string()))
      numbers.push_back(*number);
  }
  // A directory is iterated in no specified order.
  std::ranges::sort(numbers);
  return numbers;
}

std::string WalkthroughOf(int level) {
  // Level 33 is read from levels/033.
  return Files::Read(SourcePath(fmt::format("levels/{:03}/walkthrough.play", level))).value();
}
