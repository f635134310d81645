// A restore meets an error, or is killed, at each of its steps in turn.

#include <fcntl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "cloud/CosConst.h"
#include "core/database/SqlMgr.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/cloud/CloudTest.h"
#include "tests/support/FaultyDisk.h"

namespace {

enum class Mishap { Error, Kill };

// Counted in renames that touch the restore's folder; 0 for never.
std::atomic<int> stepsToMishap = 0;
Mishap mishap = Mishap::Error;

bool IsStruck() { return stepsToMishap > 0 && --stepsToMishap == 0; }

}  // namespace

// Takes the place of the C library's function in this program.
extern "C" int rename(const char* from, const char* to) noexcept {
  const bool isStep = strstr(from, "cos_temp/restore/") || strstr(to, "cos_temp/restore/");
  if (isStep && IsStruck()) {
    if (mishap == Mishap::Kill) raise(SIGKILL);
    errno = EIO;
    return -1;
  }
  const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
  if (isStep && mishap == Mishap::Kill && IsStruck()) raise(SIGKILL);  // A kill may also follow it.
  return result;
}

namespace {

using Wendrel::Core::SqlMgr;

class InterruptedRestoreTest : public CloudTest {
 protected:
  // Leaves the old save in the data folder, and the new one as the downloaded archive.
  void SetUp() override {
    CloudTest::SetUp();
    InitCloud();
    SqlMgr::Instance()->Init();
    Save(2, "wendrel/data/only-new");
    ASSERT_TRUE(Zip());
    Files::ReplaceQuickly(CosConst::DownloadedArchive(), *Files::Read(CosConst::SaveArchive()));
    std::filesystem::remove(Data("wendrel/data/only-new"));
    Save(1, "only-old");
    oldSave = ReadTree(settings.dataDir);
  }
  void TearDown() override {
    stepsToMishap = 0;
    CloudTest::TearDown();
  }

  void Save(int version, const std::string& file) {
    Files::ReplaceQuickly(Data(file), "");
    PlayerPrefs::SetInt("version", version);
    PlayerPrefs::Flush();
    SqlMgr::Instance()->SetInt("version", version);
  }

  // Runs `action` in a process of its own, which starts the game. Whether that was killed.
  bool IsKilledAt(int step, const std::function<void()>& action) {
    Quit();  // Leaves this process with one thread, as forking needs.
    const pid_t child = fork();
    if (child == 0) {
      mishap = Mishap::Kill;
      stepsToMishap = step;
      RestartPhone();
      action();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL) << status;
    return status != 0;
  }

  // The names whose contents differ.
  static std::string Differences(const FileTree& found, const FileTree& expected) {
    std::string names;
    for (const FileTree& tree : {found, expected}) {
      for (const auto& [name, contents] : tree) {
        const bool isSame =
            found.contains(name) && expected.contains(name) && found.at(name) == expected.at(name);
        if (!isSame && names.find(name + " ") == std::string::npos) names += name + " ";
      }
    }
    return names;
  }

  // Makes `newSave` what a whole restore leaves, and returns to the old save.
  void RestoreOnceAndGoBack() {
    Quit();
    std::filesystem::copy(settings.dataDir, start_.Path(),
                          std::filesystem::copy_options::recursive);
    RestartPhone();
    ASSERT_TRUE(UnZip());
    RestartPhone();
    newSave = ReadTree(settings.dataDir);
    GoBack();
  }
  // To the old save, with the new one downloaded, and no engine running.
  void GoBack() {
    Quit();
    std::filesystem::remove_all(settings.dataDir);
    std::filesystem::copy(start_.Path(), settings.dataDir,
                          std::filesystem::copy_options::recursive);
  }
  // The next start finds one whole save.
  void ExpectTheOldSaveOrTheNew(bool isRestored) {
    RestartPhone();
    const FileTree save = ReadTree(settings.dataDir);
    ASSERT_EQ(Differences(save, isRestored ? newSave : oldSave), "");
    ASSERT_EQ(PlayerPrefs::GetInt("version"), isRestored ? 2 : 1);
    EXPECT_FALSE(Files::TakeLoss());
  }

  FileTree oldSave;
  FileTree newSave;

 private:
  TempFolder start_;
};

TEST_F(InterruptedRestoreTest, AnErrorLeavesTheOldSaveWholeAndOpen) {
  int step = 1;
  for (; stepsToMishap = step, !UnZip(); ++step) {
    ASSERT_EQ(stepsToMishap, 0) << "it failed by itself";
    ASSERT_EQ(ReadTree(settings.dataDir), oldSave) << "step " << step;
    ASSERT_EQ(SqlMgr::Instance()->GetInt("version", 0), 1);
  }
  EXPECT_GT(step, 10);
  EXPECT_GT(stepsToMishap, 0) << "an error was overlooked";
  EXPECT_EQ(PlayerPrefs::GetInt("version"), 2);
}

TEST_F(InterruptedRestoreTest, AfterAKillTheNextStartFindsOneWholeSave) {
  int halfReplaced = 0;
  for (int step = 1;; ++step) {
    ASSERT_TRUE(IsKilledAt(step, [this] { UnZip(); }));
    halfReplaced += ReadTree(settings.dataDir) != oldSave;
    while (IsKilledAt(2, [] {})) continue;  // The recovery is killed too, after each of its moves.
    RestartPhone();
    if (PlayerPrefs::GetInt("version") == 2) break;
    ASSERT_EQ(ReadTree(settings.dataDir), oldSave) << "step " << step;
  }
  EXPECT_GT(halfReplaced, 10);

  // The last kill came just after the commit.
  SqlMgr::Instance()->Init();
  EXPECT_EQ(SqlMgr::Instance()->GetInt("version", 0), 2);
  const FileTree save = ReadTree(settings.dataDir);
  EXPECT_TRUE(save.contains("wendrel/data/only-new"));
  EXPECT_FALSE(save.contains("only-old"));
}

TEST_F(InterruptedRestoreTest, ACallThatFailsAnywhereLeavesTheOldSaveOrTheNew) {
  FaultyDisk disk;
  RestoreOnceAndGoBack();
  int rounds = 0;
  for (const FaultyDisk::Kind kind : FaultyDisk::kEveryKind) {
    for (int number = 1;; ++number, ++rounds) {
      RestartPhone();
      disk.FailCall(kind, number);
      const bool isRestored = UnZip();
      const bool isReached = disk.IsReached();
      disk.Mend();
      TakeErrors();
      Quit();
      ExpectTheOldSaveOrTheNew(isRestored);
      GoBack();
      if (!isReached) break;
    }
  }
  EXPECT_GT(rounds, 40);
}

TEST_F(InterruptedRestoreTest, APowerCutAnywhereLeavesTheOldSaveOrTheNew) {
  FaultyDisk disk;
  RestoreOnceAndGoBack();
  for (int number = 1;; ++number) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RestartPhone();
      disk.CutPower(number);
      UnZip();
      disk.CutPowerNow(1);  // Once the restore has called back, all of it is on the disk.
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const bool hasEnded = WEXITSTATUS(status) == 1;
    RestartPhone();
    const bool isRestored = PlayerPrefs::GetInt("version") == 2;
    Quit();
    ExpectTheOldSaveOrTheNew(isRestored);
    if (hasEnded) {
      EXPECT_TRUE(isRestored);
      EXPECT_GT(number, 40);
      break;
    }
    GoBack();
  }
}

}  // namespace
