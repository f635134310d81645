// Whichever file of the data folder goes bad, the game starts, says so, and keeps the progress.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/DataManager.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelFolders.h"
#include "tools/playtest/Playtest.h"

namespace {

namespace fs = std::filesystem;

void PlayALittle(const std::string& dataDir) {
  Playtest game({.level = 2, .dataDir = dataDir});
  game.Run("tap Hint\n wait 1\n tap OK");
  game.Run(WalkthroughOf(2));
  game.Run("wait 6");
  game.Finish();
}

void ExpectRecovery(const std::string& goodDir, const fs::path& file, Damage damage) {
  SCOPED_TRACE(file.string());
  const TempFolder data;
  fs::copy(goodDir, data.Path(), fs::copy_options::recursive);
  Inflict(damage, data.Path() / file);

  const WarningCount complaints(file.string() + " is damaged");
  Playtest game({.dataDir = data.Path()});
  game.Run("wait 6\n expect keys=1");
  EXPECT_TRUE(DataManager::GetLevelPassed(2));
  EXPECT_EQ(complaints, 1);
  game.Finish();
}

TEST(DamagedData, AnyOneFileCanBeLost) {
  const TempFolder good;
  PlayALittle(good.Path());
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(good.Path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    for (const Damage damage : kEveryDamage)
      ExpectRecovery(good.Path(), entry.path().lexically_relative(good.Path()), damage);
  }
  EXPECT_GE(files, 4);
}

}  // namespace
