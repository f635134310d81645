/*
 * Checks that preferences survive restarts, damaged files, failing disk calls, power cuts and
 * kills. Values go through a main file and a copy with the suffix ".backup", and a restart shows
 * what a new run would read from them. Tests that harm a file quit first, so that the running
 * engine does not write over the harm, and then count warnings during the restart. The crash tests
 * save from a forked child and let the parent judge what is left on the disk.
 */
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SafeFile.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FaultyDisk.h"

namespace {

using namespace PlayerPrefs;

class PlayerPrefsTest : public EngineTest {
 protected:
  std::string Path() const { return settings.dataDir + "/preferences"; }
  // A missing file reads as empty text, which the full disk test relies on.
  std::string OnDisk() const { return Files::Read(Path()).value_or(""); }

  // The next start finds the state before `level` or `level` itself, and the log says whether it
  // had to fall back on the other copy.
  void ExpectOneOfTheLastTwo(int level) {
    const WarningCount fallbacks("Using the last good copy");
    const WarningCount damage(Path() + " is damaged");
    Restart();
    ASSERT_THAT(GetInt("level"), testing::AnyOf(level - 1, level));
    // Both keys were written by one save, so a difference would mean a mixture of two states.
    ASSERT_EQ(GetInt("other"), GetInt("level"));
    EXPECT_EQ(fallbacks, damage);
    EXPECT_FALSE(Files::TakeLoss());
  }

  // Writes `level` under two keys in one save.
  static void SaveLevel(int level) {
    SetInt("level", level);
    SetInt("other", level);
    Flush();
  }

  // For a child process: saves the next number under two keys in every frame, and publishes it,
  // and every few frames waits for the disk and publishes that too.
  [[noreturn]] void SaveUntilKilled(std::atomic<int>& saved, std::atomic<int>& flushed) {
    // A fork carries over only the calling thread, so the child has to start the engine anew to
    // have a thread that writes files.
    Restart();
    for (int number = GetInt("first") + 1;; ++number) {
      SetInt("first", number);
      // Asked for between the two keys on purpose: the write must wait for the end of the frame,
      // or a file could hold the new "first" beside the old "last".
      Save();
      // The length jumps about, as 997 for number 1 and 937 for number 21, so files both grow and
      // shrink from save to save.
      SetString("filler", std::string(number * 997 % 20000, 'x'));
      SetInt("last", number);
      Step();
      saved = number;
      // The number is published only after the flush returns, so the parent may count on it being
      // on the disk.
      if (number % 8 == 0) Flush(), flushed = number;
    }
  }
};

TEST_F(PlayerPrefsTest, KeepsValuesAndTheirTypesAcrossRuns) {
  SetInt("keys", -2);
  SetInt("volume", 1);
  // The later type replaces the earlier one under the same key, so GetInt below finds no integer
  // and returns its default of 7.
  SetFloat("volume", 1);
  SetFloat("meter", 0.1f);
  SetString("name", "猫\n\"x\"");
  SetInt("gone", 1);
  DeleteKey("gone");
  Restart();
  EXPECT_EQ(GetInt("keys"), -2);
  EXPECT_EQ(GetFloat("volume"), 1);
  EXPECT_EQ(GetFloat("meter"), 0.1f);
  EXPECT_EQ(GetString("name"), "猫\n\"x\"");
  EXPECT_EQ(GetInt("volume", 7), 7);
  EXPECT_EQ(GetString("keys", "none"), "none");
  EXPECT_FALSE(HasKey("gone"));

  DeleteAll();
  Restart();
  EXPECT_FALSE(HasKey("keys"));
}

TEST_F(PlayerPrefsTest, ReloadTakesARestoredFileAndDropsAPendingSave) {
  SetInt("level", 9);
  Flush();
  const std::string older = OnDisk();
  SetInt("level", 10);
  Flush();
  // Level 11 is only asked for, not yet written. Without the reload dropping it, the step would
  // write it over the restored file.
  SetInt("level", 11);
  Save();
  Files::Replace(Path(), older);
  Reload();
  Step();
  EXPECT_EQ(GetInt("level"), 9);
  EXPECT_EQ(OnDisk(), older);
}

TEST_F(PlayerPrefsTest, DamageToEitherFileIsLoggedAndLosesNothing) {
  SetInt("level", 42);
  for (const Damage damage : kEveryDamage) {
    for (const std::string& file : {Path(), Path() + ".backup"}) {
      // The restart of one round must have repaired the damaged file, since the next round harms
      // the other one and 42 has to come from somewhere.
      Quit();
      Inflict(damage, file);
      const WarningCount warnings(file + " is damaged");
      Restart();
      EXPECT_EQ(GetInt("level"), 42);
      EXPECT_EQ(warnings, 1);
    }
  }
}

// With a sound checksum, as a restored archive could bring it.
TEST_F(PlayerPrefsTest, TextNestedTooDeeplyIsDamageAndTheGoodCopyIsUsed) {
  SetInt("level", 42);
  Quit();
  const std::string deep =
      R"({"level":7,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // Written under another name and moved into place, so the checksum is right and the backup still
  // holds 42.
  const std::string sealed = settings.dataDir + "/sealed";
  SafeFile(sealed).Write(deep);
  std::filesystem::rename(sealed, Path());
  const WarningCount fallbacks("Using the last good copy");
  Restart();
  // Saving after the fallback must build on the recovered values, not on the refused text with its
  // level of 7.
  SetInt("other", 1);
  Flush();
  EXPECT_EQ(GetInt("level"), 42);
  EXPECT_EQ(fallbacks, 1);
  EXPECT_FALSE(Files::TakeLoss());
}

// A start must neither wait on them nor find them again at the next start.
TEST_F(PlayerPrefsTest, WhatIsNoRegularFileIsSetAsideOnce) {
  SetInt("level", 42);
  // Opening a pipe to read normally blocks until something opens it to write, which would hang the
  // start.
  const auto makePipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  const auto makeLoop = [](const std::string& path) {
    // The target is the bare file name, which is looked up in the link's own directory, so the
    // link leads to itself.
    std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
  };
  for (const auto& make : {std::function(makePipe), std::function(makeLoop)}) {
    for (const std::string& file : {Path(), Path() + ".backup"}) {
      Quit();
      std::filesystem::remove(file);
      make(file);
      const WarningCount warnings(file + " is damaged");
      Restart();
      EXPECT_EQ(GetInt("level"), 42);
      // Looks at the link itself. Following a link that leads to itself would fail.
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file + ".damaged")));
      std::filesystem::remove(file + ".damaged");
      EXPECT_EQ(warnings, 1);
    }
  }
  EXPECT_FALSE(Files::TakeLoss());
}

TEST_F(PlayerPrefsTest, LosingBothCopiesIsReportedOnce) {
  SetInt("level", 42);
  Quit();
  std::filesystem::remove(Path());
  std::filesystem::create_symlink("preferences", Path());
  std::filesystem::remove(Path() + ".backup");
  std::filesystem::create_symlink("preferences.backup", Path() + ".backup");
  Restart();
  EXPECT_EQ(GetInt("level", -1), -1);
  EXPECT_TRUE(Files::TakeLoss());
  // Taking the loss also clears it, so a second call finds nothing.
  EXPECT_FALSE(Files::TakeLoss());
  Restart();
  EXPECT_EQ(GetInt("level", -1), -1);
  EXPECT_FALSE(Files::TakeLoss());
}

TEST_F(PlayerPrefsTest, AChangedDigitIsNoticed) {
  SetInt("level", 1);
  Quit();
  std::string text = OnDisk();
  // The text keeps its length and a 9 reads as well as a 1, so neither its size nor its grammar
  // gives the change away.
  text[text.rfind('1')] = '9';
  Files::Replace(Path(), text);
  Restart();
  EXPECT_EQ(GetInt("level"), 1);
}

TEST_F(PlayerPrefsTest, AFullDiskIsReportedOnceAndSavingResumesLater) {
  const WarningCount warnings("Cannot save");
  const std::string beside = Path() + ".new";
  for (int level = 1; level <= 3; ++level) {
    // Saves first go to the ".new" file, and writing to /dev/full fails for lack of space. The
    // link must be gone before the next round, or creating it again would throw.
    std::filesystem::create_symlink("/dev/full", beside);
    SetInt("level", level);
    Save();
    Step();
    EXPECT_EQ(GetInt("level"), level);
    // The file's thread removes what it failed to write to.
    while (std::filesystem::is_symlink(beside)) std::this_thread::yield();
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(OnDisk(), "");
  // With no link in the way, the save on quitting succeeds and brings level 3 to the next run.
  Restart();
  EXPECT_EQ(GetInt("level"), 3);
}

TEST_F(PlayerPrefsTest, ACallThatFailsAnywhereInASaveLeavesOneOfTheLastTwoStates) {
  FaultyDisk disk;
  int level = 1;
  SaveLevel(level);
  for (const FaultyDisk::Kind kind : FaultyDisk::kEveryKind) {
    // Fails the first call of a kind, then the second, and so on, until a save finishes before
    // reaching the chosen call.
    for (int number = 1;; ++number) {
      disk.FailCall(kind, number);
      SaveLevel(++level);
      const bool isReached = disk.IsReached();
      // Mended before quitting, so that the restart and the checks run on a working disk.
      disk.Mend();
      Quit();
      ExpectOneOfTheLastTwo(level);
      if (!isReached) break;
      SaveLevel(level);  // Whole again, and its backup too.
    }
  }
  // Shows that calls were really reached: otherwise each kind would end after a single round.
  EXPECT_GT(level, 12);
}

TEST_F(PlayerPrefsTest, APowerCutAnywhereInASaveLeavesOneOfTheLastTwoStates) {
  FaultyDisk disk;
  int level = 1;
  SaveLevel(level);
  int number = 1;
  for (;; ++number) {
    Quit();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Restart();
      // Set after the restart, so the calls counted are those of the save and not those of
      // starting.
      disk.CutPower(number);
      SaveLevel(level + 1);
      disk.CutPowerNow(1);  // Once the save has ended, all of it is on the disk.
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Status 1 comes from the call after the save, so it tells a finished save from one cut short.
    const bool hasEnded = WEXITSTATUS(status) == 1;
    ExpectOneOfTheLastTwo(level + 1);
    if (hasEnded) {
      EXPECT_EQ(GetInt("level"), level + 1);
      break;
    }
    SaveLevel(++level);
  }
  // The last round is the one that finished, so more than 8 means at least 8 saves were cut at
  // different calls.
  EXPECT_GT(number, 8);
}

TEST_F(PlayerPrefsTest, AKillAtAnyMomentLeavesOneWholeRecentState) {
  // Shared memory, since after a fork the child's writes to ordinary memory would not reach the
  // parent.
  void* page = mmap(nullptr, 2 * sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                    MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& saved = *new (page) std::atomic<int>(0);
  auto& flushed = *new (&saved + 1) std::atomic<int>(0);
  // A fixed seed repeats the same delays, though the moment each kill strikes still varies.
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    Quit();
    const int before = saved;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(saved, flushed);
    while (saved == before) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
    kill(child, SIGKILL);
    // Waits until the child is gone, so nothing else touches the files during the restart.
    waitpid(child, nullptr, 0);

    Restart();
    // Whole, never ahead of the frame that was under way, and never behind what was on the disk.
    ASSERT_EQ(GetInt("first"), GetInt("last"));
    // The kill may fall between the write and its publication: with 40 published and flushed, the
    // file may hold 40 or 41.
    ASSERT_LE(GetInt("first"), saved + 1);
    ASSERT_GE(GetInt("first"), flushed);
    // The next child counts on from the number found, so the published numbers must start there
    // too.
    saved = flushed = GetInt("first");
  }
  // Falling back is not enough here: a killed process must leave no damaged file at all.
  EXPECT_FALSE(Logged("damaged"));
  munmap(page, 2 * sizeof(std::atomic<int>));
}

}  // namespace
