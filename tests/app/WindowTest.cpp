/*
 * Drives a probe program through real mouse and keyboard events and reads what it logs. SetUp
 * launches the probe on a private display and fixes the window's size and place, so that window
 * positions convert to exact screen positions. Each test then hands Play a script of steps, and a
 * step is over only when its text has appeared, which keeps input and reaction in order.
 */
#include "tests/support/EngineTest.h"
#include "tools/process/VirtualDisplay.h"

namespace {

// The probe in a window of half its screen's size: the window's (x, y) is its (2x, 1280 - 2y).
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    Launch();
    // The screen of 720 by 1280 takes 360 by 640 of this window; the 82 columns right of it are
    // the strip that a later test clicks at x = 400.
    Send("windowsize --sync $W 442 640 windowmove --sync $W 0 0 windowfocus --sync $W");
  }

  void Launch() {
    probe.emplace(display.On(fmt::format("'{}' '{}' '{}'", BuildPath("window_probe"),
                                         SourcePath("resources"), data.Path())));
  }

  // Commands of xdotool, in which $W is the window.
  void Send(const std::string& commands) {
    if (window.empty()) {
      Process search(display.On("xdotool search --sync --onlyvisible --name Sideways"));
      ASSERT_EQ(search.Wait(), 0) << probe->Output();
      window = std::to_string(std::stoul(search.Output()));
    }
    // The `env` that On puts in front takes W=... as one more variable, and the inner sh expands
    // $W. The commands stand in single quotes, so they cannot hold one themselves.
    Process xdotool(display.On(fmt::format("W={} sh -c 'xdotool {}'", window, commands)));
    ASSERT_EQ(xdotool.Wait(), 0) << xdotool.Output();
  }

  // Sends each step's commands and waits for its text in the probe's log.
  void Play(std::initializer_list<std::pair<std::string, std::string>> steps) {
    for (const auto& [commands, expected] : steps) {
      if (!commands.empty()) Send(commands);
      ASSERT_TRUE(probe->WaitFor(expected)) << commands << " -> " << expected << "\n"
                                            << probe->Output();
    }
  }

  // Destroyed in reverse order: the probe ends before its data folder and its display go.
  VirtualDisplay display;
  TempFolder data;
  std::optional<Process> probe;
  std::string window;
};

// Position (100, 500) gives 200 and 1280 - 1000 = 280, while x = 430 is held at the edge, 720. A
// right click leaves a finger down until another lands close to it. With ctrl the pair starts 60
// either side of (360, 640) and mirrors the mouse: 30 to the left gives 390 and 330, and 60 to the
// left stops at 370 and 350 instead of meeting.
TEST_F(WindowTest, TheMouseMakesFingers) {
  Play({{"mousemove 100 500 click 1", "fingers 200,280."},
        {"", "fingers."},
        {"mousedown 1 mousemove 300 300", "fingers 600,680."},
        {"mousemove 430 300", "fingers 720,680."},
        {"mouseup 1", "fingers."},
        {"mousemove 100 300 click 3 mousemove 200 400 mousedown 1", "fingers 200,680 400,480."},
        {"mouseup 1 mousemove 102 302 click 3", "fingers."},
        {"mousemove 180 320 click 4", "fingers 350,640 370,640."},
        {"", "fingers 330,640 390,640."},
        {"", "fingers."},
        {"keydown ctrl mousedown 1", "fingers 420,640 300,640."},
        {"mousemove 165 320", "fingers 390,640 330,640."},
        {"mousemove 150 320", "fingers 370,640 350,640."},
        {"mousemove 220 270", "fingers 500,740 220,540."},
        {"mouseup 1 keyup ctrl", "fingers."}});
}

TEST_F(WindowTest, KeysAndTheStripWorkThePhone) {
  Play({{"key s", "shaken"},
        {"", "upright"},
        {"keydown q", "tilted left"},
        {"keyup q", "upright"},
        {"key f", "upside down"},
        {"", "upright"},
        {"key minus minus", "volume 0.87"},
        {"key equal", "volume 0.93"},
        {"key Escape", "back"},
        {"mousemove 400 199 mousedown 1", "tilted right"},
        {"mouseup 1", "upright"},
        {"mousemove 400 609 click 1", "back"}});
}

// The typed letters include keys that shake, turn, tilt or change the volume elsewhere, so none of
// those may show in the log. The second Launch uses the same data folder, and its empty command
// needs no window, since `window` still holds the first one's number.
TEST_F(WindowTest, KeysAreTextInAFieldAndSigtermSavesIt) {
  Play({{"mousemove 180 70 click 1", "editing ''"},
        {"type sf-qz", "editing 'sf-qz'"},
        {"key BackSpace Return", "field 'sf-q'"}});
  EXPECT_EQ(probe->Terminate(), 0);
  EXPECT_THAT(probe->Output(),
              testing::Not(testing::ContainsRegex("shaken|turning|volume 0|error")));
  Launch();
  Play({{"", "started sf-q"}});
}

// Hiding the window also lifts the finger that the right click left down, as the log shows once
// the window is back.
TEST_F(WindowTest, AWindowOutOfSightIsPausedAndStillObeysSigterm) {
  Play({{"mousemove 100 300 click 3", "fingers 200,680."},
        {"windowunmap $W", "paused true"},
        {"windowmap $W", "paused false"},
        {"", "fingers."},
        {"windowunmap $W", "paused true"}});
  EXPECT_EQ(probe->Terminate(), 0);
}

}  // namespace
