/*
 * Runs the real playtest program with bad options and checks its exit code and message, then
 * checks how a start time is read.
 */
#include <sys/wait.h>

#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/PlaytestOptions.h"

TEST(PlaytestUsage, BadOptionsPrintUsageAndExit2) {
  const TempFolder folder;
  const std::string output = folder.Path() + "/output";
  for (const char* options :
       {"--nonsense", "--level x", "--seed x", "--screen 720", "--screen 0x0",
        "--screen 720x1280x2", "--language Klingon", "--clock today", "--clock 2026-02-30T09:30",
        "--data-dir /dev/null/data", "missing.play"}) {
    // std::system returns a wait status, so the exit code has to be extracted with WEXITSTATUS.
    const int status =
        std::system(fmt::format("'{}' {} 2> '{}'", BuildPath("playtest"), options, output).c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2) << options;
    EXPECT_THAT(Files::Read(output).value(), testing::HasSubstr("Usage:")) << options;
  }
}

TEST(PlaytestUsage, TheClockIsReadAsUtc) {
  // One day is 86400 seconds, and 01:01 adds 3660.
  EXPECT_EQ(PlaytestOptions{.clock = "1970-01-02T01:01"}.StartUnixSeconds(), 86400 + 3660);
}
