#include <sys/mman.h>
#include <sys/wait.h>

#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace PlayerPrefs;

class PlayerPrefsTest : public EngineTest {
 protected:
  std::string Path() const { return settings.dataDir + "/preferences"; }
  std::string OnDisk() const { return Files::Read(Path()).value_or(""); }

  // For a child process: saves the next number under two keys in every frame, and publishes it.
  [[noreturn]] void SaveUntilKilled(std::atomic<int>& saved) {
    Restart();
    for (int number = GetInt("first") + 1;; ++number) {
      SetInt("first", number);
      Save();
      SetString("filler", std::string(number * 997 % 20000, 'x'));
      SetInt("last", number);
      Step();
      saved = number;
    }
  }
};

TEST_F(PlayerPrefsTest, KeepsValuesAndTheirTypesAcrossRuns) {
  SetInt("keys", -2);
  SetInt("volume", 1);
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
      Quit();
      Inflict(damage, file);
      const WarningCount warnings(file + " is damaged");
      Restart();
      EXPECT_EQ(GetInt("level"), 42);
      EXPECT_EQ(warnings, 1);
    }
  }
}

TEST_F(PlayerPrefsTest, AChangedDigitIsNoticed) {
  SetInt("level", 1);
  Quit();
  std::string text = OnDisk();
  text[text.rfind('1')] = '9';
  Files::Replace(Path(), text);
  Restart();
  EXPECT_EQ(GetInt("level"), 1);
}

TEST_F(PlayerPrefsTest, AFullDiskIsReportedOnceAndSavingResumesLater) {
  const WarningCount warnings("Cannot save");
  for (int level = 1; level <= 3; ++level) {
    std::filesystem::create_symlink("/dev/full", Path() + ".new");
    SetInt("level", level);
    Save();
    Step();
    EXPECT_EQ(GetInt("level"), level);
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(OnDisk(), "");
  Restart();
  EXPECT_EQ(GetInt("level"), 3);
}

TEST_F(PlayerPrefsTest, AKillAtAnyMomentLeavesOneWholeRecentState) {
  void* page = mmap(nullptr, 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& saved = *new (page) std::atomic<int>(0);
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    Quit();
    const int before = saved;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(saved);
    while (saved == before) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Restart();
    ASSERT_EQ(GetInt("first"), GetInt("last"));
    ASSERT_THAT(GetInt("first") - saved, testing::AnyOf(0, 1));
    saved = GetInt("first");
  }
  EXPECT_FALSE(Logged("damaged"));
  munmap(page, 1);
}

}  // namespace
