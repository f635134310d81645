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

  FileTree oldSave;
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

}  // namespace
