// The real programs, copied elsewhere together with resources that a test may spoil.

#include <filesystem>

#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tools/process/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each test copies both programs and the resources into a temporary folder of its own, so it can
// delete or damage tables and scenes without touching the build or another test.
class InstalledGameTest : public testing::Test {
 protected:
  InstalledGameTest() {
    for (const char* name : {"sideways", "playtest", "resources"})
      fs::copy(BuildPath(name), At(name), fs::copy_options::recursive);
  }

  std::string At(const std::string& name) const { return folder_.Path() + "/" + name; }

  // Each call overwrites the same script file, so a command must run before the next one is made,
  // unless both use the same script.
  std::string Playtest(const std::string& options, const std::string& script) const {
    Files::Replace(At("script.play"), script);
    return fmt::format("'{}' {} '{}'", At("playtest"), options, At("script.play"));
  }
  std::string Sideways() const {
    return fmt::format("'{}' --offline --data-dir '{}'", At("sideways"), At("data"));
  }

  // The exit code must be exactly 1, so a program that ends in another way fails here even if it
  // printed the complaint.
  static void ExpectFailure(const std::string& command, const std::string& complaint) {
    Process program(command);
    EXPECT_EQ(program.Wait(), 1) << command;
    EXPECT_THAT(program.Output(), HasSubstr(complaint)) << command;
  }

 private:
  TempFolder folder_;
};

TEST_F(InstalledGameTest, TheSeedAloneDecidesTheBytesOfAScreenshot) {
  const auto shot = [&](int seed) {
    Process playtest(Playtest(fmt::format("--level 1 --seed {}", seed),
                              "tap theBridge\nwait 1.5\nmonkey 3\nshot " + At("shot.png")));
    EXPECT_EQ(playtest.Wait(), 0) << playtest.Output();
    // The next run writes to the same path, so the bytes are read before returning.
    return Files::Read(At("shot.png")).value();
  };
  const std::string first = shot(7);
  EXPECT_TRUE(shot(8) != first);
  // Seed 7 runs again after seed 8, which shows that an earlier run leaves nothing behind that
  // alters the picture.
  EXPECT_TRUE(shot(7) == first);
}

TEST_F(InstalledGameTest, PlaytestFailsOnACommandThatDoesNotHoldOrALoggedError) {
  ExpectFailure(Playtest("--level 1", "wait 1\nexpect solved=1"), "line 2: expect solved=1");
  ExpectFailure(Playtest("--level 1", "# Not there.\ntap nothing"), "line 2: tap nothing");
  // Without this scene the tap itself still finds its button, but opening the popup logs an error,
  // and that alone must fail the run.
  fs::remove(At("resources/UI/PopPause.yaml"));
  ExpectFailure(Playtest("--level 1", "wait 1\ntap Pause\nwait 1"),
                "line 2: tap Pause: the game logged an error");
}

TEST_F(InstalledGameTest, AMissingOrMalformedTableEndsEitherProgram) {
  const VirtualDisplay display;
  // Both playtest commands share one script, so it doesn't matter that the second overwrites the
  // first.
  const auto expectComplaintAbout = [&](const std::string& table) {
    for (const std::string& command :
         {display.On(Sideways()), Playtest("", "wait 9"), Playtest("--level 1", "wait 9")})
      ExpectFailure(command, "its table " + table + " is missing or damaged");
  };
  // The JSON breaks off after a key, so the file is there but cannot be parsed.
  Files::Replace(At("resources/LanguageCfg.json"), R"({"datas": [{"ID": )");
  expectComplaintAbout("LanguageCfg");
  fs::remove(At("resources/LevelCfg.json"));
  // LanguageCfg is still damaged here, so the complaint about LevelCfg must appear in spite of
  // that.
  expectComplaintAbout("LevelCfg");
}

TEST_F(InstalledGameTest, WithoutAnAudioDeviceTheGamePlaysOn) {
  const VirtualDisplay display;
  // OpenAL is limited to ALSA, and ALSA gets an empty configuration, so no device can be opened
  // even on a machine that has one.
  Process game(display.On("env ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null " + Sideways() +
                          " --verbose"));
  ASSERT_TRUE(game.WaitFor("No audio device")) << game.Output();
  // The search waits until the window is visible, and the focus comes before the key, which would
  // otherwise miss the game.
  Process keys(display.On(
      "xdotool search --sync --onlyvisible --name Sideways windowfocus --sync key Escape"));
  ASSERT_EQ(keys.Wait(), 0) << keys.Output();
  // This output shows that the game still handles input after the audio failed.
  EXPECT_TRUE(game.WaitFor("OnBaseBack")) << game.Output();
  EXPECT_EQ(game.Terminate(), 0);
  // Checked after the game has ended, so errors logged while quitting count as well.
  EXPECT_THAT(game.Output(), testing::Not(HasSubstr("error: ")));
}

}  // namespace
