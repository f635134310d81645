/*
 * Starts a virtual display that keeps its screen in a file, and polls one pixel of that file to
 * learn whether a window is showing.
 */
#include "tools/bench/window/WatchedDisplay.h"

#include <fmt/core.h>

#include <fstream>
#include <thread>

#include "tools/bench/Measures.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kBytesPerPixel = 4;
constexpr double kPatienceMilliseconds = 30'000;
constexpr std::chrono::microseconds kBetweenLooks(500);

}  // namespace

// The folder is declared before the display, so its path exists when the arguments are put
// together.
WatchedDisplay::WatchedDisplay()
    : display_(fmt::format("-screen 0 {}x{}x24 -br -nocursor -fbdir {}", kWidth, kHeight,
                           frameFolder_.Path())) {}

std::string WatchedDisplay::ToGameWindow(const std::string& command) const {
  Process tool(On("xdotool search --onlyvisible --name Sideways " + command));
  if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + tool.Output());
  return tool.Output();
}

// With these sizes the offset is (540 * 1920 - 960) * 4 = 4143360 bytes before the end, which is
// row 540, column 960, counted from 0.
void WatchedDisplay::WaitForMiddle(bool isLit) const {
  // The server's file ends with the pixels, row by row.
  constexpr int kMiddleFromEnd = (kHeight / 2 * kWidth - kWidth / 2) * kBytesPerPixel;
  std::ifstream frame(frameFolder_.Path() + "/Xvfb_screen0", std::ios::binary);
  for (const Stopwatch watch; watch.Milliseconds() < kPatienceMilliseconds;) {
    char color[3] = {};
    frame.seekg(-kMiddleFromEnd, std::ios::end).read(color, sizeof color);
    // One colour byte other than zero is enough to count as lit; the pixel's fourth byte is not
    // read.
    if ((color[0] || color[1] || color[2]) == isLit) return;
    std::this_thread::sleep_for(kBetweenLooks);
  }
  throw std::runtime_error(isLit ? "no window appeared" : "the window did not go");
}
