// Whichever file of the data folder goes bad, the game starts, says so, and keeps the progress.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/widgets/CanvasGroup.h"
#include "game/data/DataManager.h"
#include "tests/support/Damage.h"
#include "tests/support/LevelFolders.h"
#include "tools/playtest/Playtest.h"
#include "ui/localization/Localization.h"
#include "ui/root/UIFloatText.h"
#include "ui/root/UIMgr.h"

namespace {

namespace fs = std::filesystem;

// Fills the folder with progress that a later start can be checked for: opening the hint leaves
// one key, and the walkthrough passes level 2.
void PlayALittle(const std::string& dataDir) {
  Playtest game({.level = 2, .dataDir = dataDir});
  game.Run("tap Hint\n wait 1\n tap OK");
  game.Run(WalkthroughOf(2));
  game.Run("wait 6");
  game.Finish();
}

// Damages a copy, so that the same good folder serves for each file and each kind of damage.
void ExpectRecovery(const std::string& goodDir, const fs::path& file, Damage damage) {
  SCOPED_TRACE(file.string());
  const TempFolder data;
  fs::copy(goodDir, data.Path(), fs::copy_options::recursive);
  Inflict(damage, data.Path() / file);

  // Created before the game, so that warnings given while it starts are counted too. One is
  // expected, neither none nor a repeated one.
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
  // Without this the test would also pass if the folder held next to nothing to damage.
  EXPECT_GE(files, 4);
}

// Whether the toast shows `message` at some time in the first `seconds`.
bool Shows(Playtest& game, const std::string& message, float seconds) {
  bool isShown = false;
  // Eight seconds are 480 frames. The loop goes on after the message was seen, so the game runs
  // for the same time either way.
  for (int frame = 0; frame < seconds * 60; ++frame) {
    game.StepFrame();
    // There may be no UI manager yet in the early frames, which counts as nothing shown.
    const UIFloatText* toast =
        UIMgr::Instance() ? UIMgr::Instance()->uiFloatText.Pointer() : nullptr;
    isShown |= toast && toast->node()->Get<CanvasGroup>()->alpha > 0 &&
               toast->m_Text->_TextInput == message;
  }
  return isShown;
}

TEST(DamagedData, LosingBothCopiesOfTheProgressIsToldOnScreenOnce) {
  const TempFolder data;
  PlayALittle(data.Path());
  for (const char* file : {"preferences", "preferences.backup"}) {
    Inflict(Damage::Noise, data.Path() + "/" + file);
  }
  // The second start gets the folder as the first one left it, with no new damage. The message
  // must not come again, although the progress is still lost.
  for (const bool isFirstStart : {true, false}) {
    Playtest game({.dataDir = data.Path()});
    EXPECT_EQ(Shows(game, Localization::Get("home_progress_lost"), 8), isFirstStart);
    EXPECT_FALSE(DataManager::GetLevelPassed(2));
    game.Finish();
  }
}

}  // namespace
