/*
 * Runs the built program as a separate process and judges it by exit code, output and log file.
 * Command gives it a data folder inside the test's own scratch folder, and tests that need a
 * window start a VirtualDisplay and wrap that command with On.
 */
#include <filesystem>

#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tools/process/VirtualDisplay.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class SidewaysTest : public testing::Test {
 protected:
  std::string Command(const std::string& options = "") const {
    return fmt::format("'{}' --offline --data-dir '{}/data' {}", program, scratch.Path(), options);
  }

  std::string program = BuildPath("sideways");
  TempFolder scratch;
};

TEST_F(SidewaysTest, ABadOptionPrintsTheUsage) {
  for (const char* options : {"--sideways", "--screen 720", "--screen 0x0", "--screen", "stray"}) {
    Process game(Command(options));
    EXPECT_EQ(game.Wait(), 2) << options;
    EXPECT_THAT(game.Output(), HasSubstr("Usage: sideways")) << options;
  }
}

TEST_F(SidewaysTest, NoDisplayIsOneLine) {
  Process game("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Command());
  EXPECT_EQ(game.Wait(), 1);
  // The pattern has to match the whole output, so a second line would fail it.
  EXPECT_THAT(game.Output(), MatchesRegex("sideways: there is no display[^\n]*\n"));
}

TEST_F(SidewaysTest, MissingOrEmptyResourcesAreOneLine) {
  const VirtualDisplay display;
  // Command reads `program` when it is called, so this copy, with no resources beside it, is what
  // runs. The first round finds no folder; the empty one made at its end takes the second round as
  // far as 'Main'.
  program = scratch.Path() + "/sideways";
  std::filesystem::copy_file(BuildPath("sideways"), program);
  for (const char* complaint : {"resources are missing", "'Main' is missing"}) {
    Process game(display.On(Command()));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Output(), HasSubstr(complaint));
    std::filesystem::create_directory(scratch.Path() + "/resources");
  }
}

TEST_F(SidewaysTest, OpensItsWindowAndEndsCleanlyOnSigterm) {
  const VirtualDisplay display;
  Process game(display.On(Command()));
  // Waits until the window is visible, so the signal meets a program that has finished opening it.
  ASSERT_EQ(Process(display.On("xdotool search --sync --onlyvisible --name Sideways")).Wait(), 0)
      << game.Output();
  EXPECT_EQ(game.Terminate(), 0);
  EXPECT_EQ(game.Output(), "");
  EXPECT_THAT(Files::Read(scratch.Path() + "/data/log.txt").value_or(""), HasSubstr(" info: "));
}

TEST_F(SidewaysTest, VerboseShowsTheWholeLogToo) {
  const VirtualDisplay display;
  Process game(display.On(Command("--verbose")));
  ASSERT_TRUE(game.WaitFor("info: "));
  EXPECT_EQ(game.Terminate(), 0);
}

}  // namespace
