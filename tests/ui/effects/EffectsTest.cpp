/*
 * Checks the particles that touches leave behind and the screenshot component, which saves the
 * screen to a file and then displays it in an image.
 */
#include "engine/draw/Screenshot.h"
#include "engine/storage/Files.h"
#include "tests/ui/UiTest.h"
#include "ui/effects/CaptureScreenshot.h"
#include "ui/effects/TouchEffect.h"

namespace {

using EffectsTest = UiTest;

TEST_F(EffectsTest, EachTouchGetsAParticleUnlessTheGameIsPaused) {
  // The long lifetime keeps earlier particles alive, so the count only grows: 1 from the tap and 2
  // from the pair of fingers make 3.
  BuildOnCanvas("{TouchEffect: {touchEffect: self}, ParticleSystem: {lifetime: 9}}");
  const ParticleSystem* particles = TouchEffect::Instance()->touchEffect;
  Tap(particles);
  EXPECT_EQ(particles->ParticleCount(), 1);

  Time::SetScale(0);
  Tap(particles);
  EXPECT_EQ(particles->ParticleCount(), 1);

  Time::SetScale(1);
  InputFeed::FingerDown(0, {100, 100});
  // Both fingers go down before the next step, so they begin in the same frame.
  InputFeed::FingerDown(1, {500, 900});
  Step(3);
  EXPECT_EQ(particles->ParticleCount(), 3);
}

TEST_F(EffectsTest, ACaptureIsWrittenInsideTheDataFolderAndThenShown) {
  Node* root = BuildOnCanvas(R"(
fill: true
Button: Capture(shown)
CaptureScreenshot: {}
children:
  - {name: upperHalf, anchor: [0, 0.5, 1, 1], Image: {color: "#FF0000"}}
  - {name: shown, anchor: [0, 0, 1, 0.5], RawImage: {}}
)");
  root->Get<Button>()->Press();
  Step();
  const std::string path = settings.dataDir + "/Screenshot + 2026-03-01";
  EXPECT_EQ(root->Get<CaptureScreenshot>()->path, path);
  EXPECT_TRUE(Files::Read(path));

  // The lower half now shows the whole of the last frame, red above white.
  const Bitmap screen = Screenshot::Render(engine->Draw());
  // Green is byte 1 of a pixel's four: 0 in red and 255 in white. The lower half starts at row
  // 640, so row 800 is a quarter of the way into the shown picture and row 1100 about 72 percent.
  const auto greenAtRow = [&](int row) { return screen.rgba[(row * screen.width + 360) * 4 + 1]; };
  EXPECT_EQ(greenAtRow(800), 0);
  EXPECT_EQ(greenAtRow(1100), 255);
}

}  // namespace
