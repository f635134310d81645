/*
 * Drives the log viewer by touch, through the circling gesture, the developer panel and its own
 * toolbar, then reads back the lines it lists.
 */
#include <cmath>

#include "dev/log/LogViewer.h"
#include "tests/dev/DevTest.h"

namespace {

class LogViewerTest : public DevTest {
 protected:
  static LogViewer& Viewer() { return *LogViewer::Instance(); }

  void DrawCircles(float count) {
    // One turn is about 2 pi radians, and steps of 0.04 make 25 moves per circle.
    const auto at = [](float turns) {
      return Vec2(320, 500) + 150.f * Vec2(std::cos(turns * 6.283f), std::sin(turns * 6.283f));
    };
    Down(0, at(0));
    for (float turns = 0; turns < count; turns += .04f) Move(0, at(turns));
    Up(0);
  }

  void TapToolbar(int slot) { Tap({70 + 126 * slot, kHeight - 45}), Step(); }
};

TEST_F(LogViewerTest, OpensAfterFiveCirclesInOneStroke) {
  // Two strokes of 4.5 circles make nine in all, so this fails if the count carries over a lifted
  // finger.
  DrawCircles(4.5f), DrawCircles(4.5f);
  EXPECT_FALSE(Viewer().IsShown());
  DrawCircles(5.2f);
  EXPECT_TRUE(Viewer().IsShown());
}

TEST_F(LogViewerTest, OpensFromThePanelThenFiltersClearsAndCloses) {
  Press(Key::Escape);
  TapCell(3);
  EXPECT_FALSE(DevGUIRenderer::IsOpen());
  TapToolbar(1);
  Debug::Info("plain");
  Debug::Warning("<color=red>careful</color> \xFF\xE5");
  TapToolbar(2);
  ASSERT_EQ(Viewer().ListedLines().size(), 1u);
  // The colour tags are stripped, while bytes that are not valid UTF-8 pass through unchanged.
  EXPECT_EQ(Viewer().ListedLines()[0].text, "careful \xFF\xE5");
  TapToolbar(0);
  EXPECT_FALSE(Viewer().IsShown());
}

TEST_F(LogViewerTest, KeepsOnlyTheLatestLines) {
  Viewer().Show();
  for (int i = 1; i <= 1500; ++i) Debug::Info("{}", i);
  Step(2);
  // With 1500 lines logged, a first line of 501 means that 1000 are kept.
  EXPECT_EQ(Viewer().ListedLines().front().text, "501");
}

}  // namespace
