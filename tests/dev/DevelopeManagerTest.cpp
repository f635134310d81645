/*
 * Checks what is left when the developer setting is off: no tool shows, yet the time scale keys
 * work and a frame counter runs once made visible. The fixture clears the setting in its
 * constructor, before DevTest::SetUp runs the start hooks.
 */
#include "dev/FPS.h"
#include "dev/log/LogViewer.h"
#include "engine/scene/Scene.h"
#include "tests/dev/DevTest.h"

namespace {

class ReleaseBuild : public DevTest {
 protected:
  ReleaseBuild() { settings.developer = false; }
};

TEST_F(ReleaseBuild, ShowsNoToolAndNeverStartsTheGui) {
  Node::Create("[FPS]")->Add<FPS>();
  Press(Key::Escape);
  EXPECT_FALSE(DevGUIRenderer::IsOpen());
  EXPECT_FALSE(LogViewer::Instance());
  EXPECT_FALSE(Scene::Find("[GUI]"));
  EXPECT_TRUE(engine->Draw().items.empty());
}

TEST_F(ReleaseBuild, HasTheTimeScaleKeys) {
  const struct {
    Key key;
    int presses;
    float scale;
  } kSteps[] = {{Key::Period, 2, 4},  {Key::Period, 9, 100}, {Key::Slash, 1, 1},
                {Key::Comma, 1, .5f}, {Key::M, 1, .1f},      {Key::Comma, 5, .01f}};
  // The scale carries over from row to row: two doublings give 4, nine more would give 2048 but
  // stop at 100, and five halvings of 0.1 stop at 0.01.
  for (const auto& [key, presses, scale] : kSteps) {
    for (int i = 0; i < presses; ++i) Press(key);
    EXPECT_FLOAT_EQ(Time::Scale(), scale);
  }
}

TEST_F(ReleaseBuild, AFrameCounterThatIsSwitchedOnWaitsForItsIntervalAndItsFrames) {
  FPS* counter = Node::Create("[FPS]")->Add<FPS>();
  RunFor(2);
  counter->IsVisible = true;
  counter->requiredFrames = 30;
  // These 31 frames still leave the rate at 0.00; the next one brings 1 / 0.04 = 25.
  for (int frame = 0; frame <= 30; ++frame) engine->Step(.04);
  EXPECT_EQ(counter->Reading(), "FPS: 0.00 (38.3 ms)");
  engine->Step(.04);
  EXPECT_THAT(counter->Reading(), testing::StartsWith("FPS: 25.00 "));
  for (int frame = 0; frame < 200; ++frame) engine->Step(.00834);
  EXPECT_EQ(counter->Reading(), "FPS: 119.90 (08.3 ms)");
}

}  // namespace
