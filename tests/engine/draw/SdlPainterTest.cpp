/*
 * Paints frames through SDL's software and OpenGL renderers, reads the pixels back and compares
 * them with a Screenshot of the same frame at the viewport's size. Paint draws a whole frame,
 * while Repaint draws what changed and returns the areas it touched. TakeRepaintRequest tells
 * whether the painter wants another turn, as it does after stretching a picture from another size.
 * Tests that need the final look therefore go on painting until no request is left.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/base/Owned.h"
#include "engine/window/SdlPainter.h"
#include "tests/engine/draw/DrawTest.h"

namespace {

constexpr int kOutputSide = 200;
constexpr Rect kViewport{{30, 20}, {180, 170}};  // One and a half times the frame.

// The parameter is the name of SDL's renderer.
class SdlPainterTest : public EngineTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (GetParam() == "software") {
      surface_.reset(SDL_CreateRGBSurface(0, kOutputSide, kOutputSide, 32, 0, 0, 0, 0));
      renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    } else {
#ifdef __SANITIZE_ADDRESS__
      // The leak checker reads the driver's thread-local storage at exit and now and then
      // crashes on it. The software renderer runs the same painter code under the sanitizers.
      GTEST_SKIP() << "The OpenGL driver is checked without sanitizers";
#endif
      SDL_VideoInit("offscreen");
      window_.reset(SDL_CreateWindow("", 0, 0, kOutputSide, kOutputSide, SDL_WINDOW_OPENGL));
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
      if (!renderer_) GTEST_SKIP() << "No OpenGL without a display: " << SDL_GetError();
    }
    // Blue fills the whole output before the painter exists, so that anything painted outside the
    // viewport can be told from what was there.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 255, 255);
    SDL_RenderClear(renderer_.get());
    painter.emplace(renderer_.get());
  }

  // The painter uses the renderer, and the renderer belongs to the window, so they go in this
  // order. Left to the members' own destructors, they would go only after SDL_VideoQuit had shut
  // the video system down. The surface goes last, once the software renderer that draws into it is
  // gone.
  ~SdlPainterTest() override {
    painter.reset();
    renderer_.reset();
    window_.reset();
    SDL_VideoQuit();
  }

  Bitmap Read(const Rect& area) {
    const SDL_Rect rect{int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y)};
    Bitmap bitmap{rect.w, rect.h, std::vector<uint8_t>(4 * rect.w * rect.h)};
    // RGBA32 means the bytes red, green, blue, alpha in memory on any machine, which is the order
    // Bitmap holds.
    SDL_RenderReadPixels(renderer_.get(), &rect, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(),
                         4 * rect.w);
    return bitmap;
  }

  // The most by which a channel in the viewport differs from a screenshot of that size.
  int DifferenceFrom(DrawList frame) {
    // 150 / 100 = 1.5. The screenshot is rendered anew at that size rather than stretched, so that
    // its edges are as sharp as the painter's.
    const float zoom = kViewport.Size().x / frame.screenSize.x;
    const Affine enlarge = Affine::From({0, 0}, 0, Vec2(zoom));
    frame.screenSize = kViewport.Size();
    for (DrawItem& item : frame.items) {
      item.toScreen = enlarge * item.toScreen;
      // A clip is in screen coordinates and does not follow the item's own map, so its rectangle
      // and radius are scaled here as well: 24 becomes 36.
      if (item.clip) item.clip = {enlarge.Bounds(item.clip->rect), item.clip->radius * zoom};
    }
    const Bitmap expected = Screenshot::Render(frame), actual = Read(kViewport);
    int most = 0;
    for (size_t i = 0; i < expected.rgba.size(); ++i) {
      most = std::max(most, std::abs(expected.rgba[i] - actual.rgba[i]));
    }
    return most;
  }

  // Optional because it needs the renderer, which exists only once SetUp has run.
  std::optional<SdlPainter> painter;

 private:
  Owned<SDL_Surface, SDL_FreeSurface> surface_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

TEST_P(SdlPainterTest, LooksLikeTheScreenshotAndStaysInTheViewport) {
  // The larger rectangle reaches 20 units past the frame on every side, so it would spill over the
  // viewport's edge if the painter did not cut it off.
  const Rect box = Rect::Around({0, 0}, {60, 40}), beyond{{-20, -20}, {120, 120}};
  const Affine turned = Affine::From({50, 50}, 25, {1, 1});
  const DrawClip card{{{10, -30}, {90, 80}}, 24};
  const auto bitmap = std::make_shared<Bitmap>(Bitmap{2, 1, {255, 0, 0, 255, 0, 255, 0, 60}});
  const MeshShape mesh{{{{5, 5}, {0, 0}}, {{95, 10}, {1, 0}, {0, 1, 1}}, {{50, 90}, {1, 1}}},
                       bitmap};
  const std::pair<const char*, DrawItem> cases[] = {
      {"rounded box", {BoxShape{box, 12}, turned, {1, 0, 0, .7f}}},
      {"turned picture", {PictureShape{RedOverBlue(), box}, turned, {1, 1, .5f, .8f}}},
      {"no dark fringe", {PictureShape{SpriteOf("<circle r='9' fill='#fff'/>"), box}, turned}},
      {"text", {TextShape{TextLayout::Of("O<color=red>wl</color>", {}), {10, 80}}}},
      {"mesh", {mesh}},
      {"rounded clip", {.shape = PictureShape{RedOverBlue(), beyond}, .clip = card}},
      {"cutout in a clip",
       {BoxShape{beyond}, {}, {0, .5f, 0}, {{-90, 120}, {120, 120}, {120, 20}}, card}}};
  for (const auto& [name, item] : cases) {
    const DrawList frame = FrameOf({item});
    // Paints at least once, and again for as long as a picture is only stood in for, so that the
    // comparison sees the final pixels.
    do painter->Paint(frame, kViewport);
    while (painter->TakeRepaintRequest());
    EXPECT_LE(DifferenceFrom(frame), 24) << name;
  }
  // One pixel wider on every side than the viewport. Its left column and top row must still have
  // the blue from SetUp.
  const Bitmap around = Read(kViewport.Grown({1, 1}));
  EXPECT_EQ(PixelAt(around, 0, 70), kBlue);
  EXPECT_EQ(PixelAt(around, 70, around.height - 1), kBlue);
}

TEST_P(SdlPainterTest, AFrameWithAClearBackgroundLiesOverTheLastOne) {
  const DrawItem veil{.shape = BoxShape{{{0, 0}, {50, 100}}}, .tint = {1, 0, 0, .2f}};
  painter->Paint(FrameOf({}), kViewport);
  // The clear background leaves the white of the first frame in place, so the result must match
  // the veil on a white screen.
  painter->Paint({{100, 100}, {0, 0, 0, 0}, {veil}}, kViewport);
  EXPECT_LE(DifferenceFrom(FrameOf({veil})), 2);
}

TEST_P(SdlPainterTest, APictureBecomesSharpOnceItStopsGrowing) {
  const auto frameAt = [](float scale) {
    return FrameOf({{PictureShape{RedOverBlue(), {{0, 0}, {60, 60}}},
                     Affine::From({10.2, 10.2}, 0, Vec2(scale))}});
  };
  painter->Paint(frameAt(1), kViewport);
  // With no other size cached to stretch, the first paint draws the picture at its own size and
  // has nothing to improve.
  EXPECT_FALSE(painter->TakeRepaintRequest());
  // The picture grows from 90 to 108 pixels and is stretched from the earlier raster for now,
  // hence the request.
  painter->Paint(frameAt(1.2f), kViewport);
  EXPECT_TRUE(painter->TakeRepaintRequest());
  // After it stops, another size may stand in until a worker has drawn its own; only what changed
  // is repainted, and that must include it once it is sharp.
  int settling = 0;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    painter->Repaint(frameAt(1.2f), kViewport);
    // Gives up after 500 turns, so that a request that never ends fails the test instead of
    // hanging it.
    ASSERT_LT(++settling, 500);
  } while (painter->TakeRepaintRequest());
  EXPECT_LE(DifferenceFrom(frameAt(1.2f)), 1);
}

// As an icon on a button and the same picture large in a popup over it: nothing is changing size,
// so a window at rest has nothing to paint again.
TEST_P(SdlPainterTest, APictureShownAtTwoSizesAtOnceIsNotTakenForOneGrowing) {
  // At 1.5 times the frame, the two are 45 and 90 pixels wide, and each needs a raster of its own.
  const PictureShape picture{RedOverBlue(), {{0, 0}, {30, 30}}};
  const DrawList frame = FrameOf(
      {{picture, Affine::From({5, 5}, 0, Vec2(1))}, {picture, Affine::From({40, 40}, 0, Vec2(2))}});
  painter->Paint(frame, kViewport);
  for (int frames = 0; frames < 10; ++frames) {
    painter->Repaint(frame, kViewport);
    EXPECT_FALSE(painter->TakeRepaintRequest()) << "frame " << frames;
  }
}

TEST_P(SdlPainterTest, RepaintingWhatChangedLooksLikePaintingItAll) {
  const DrawClip card{{{10, -30}, {90, 80}}, 24};
  const auto frameWithBoxAt = [&](Vec2 centre) {
    // The moving box is translucent and lies over a clipped picture, so its old place has to be
    // rebuilt from what is beneath, and its new place blended exactly once.
    return FrameOf({{.shape = PictureShape{RedOverBlue(), {{-20, -20}, {120, 120}}}, .clip = card},
                    {BoxShape{Rect::Around(centre, {30, 30}), 6}, {}, {1, 0, 0, .7f}}});
  };
  painter->Paint(frameWithBoxAt({20, 20}), kViewport);
  const DrawList moved = frameWithBoxAt({70, 60});
  const std::vector<Rect> areas = painter->Repaint(moved, kViewport);
  EXPECT_LE(DifferenceFrom(moved), 24);
  if (GetParam() == "software") return;  // Which composes every frame whole.
  ASSERT_FALSE(areas.empty());
  // The viewport has 150 x 150 pixels and the box only 45 x 45, so an area of half the viewport
  // would mean that far more than the change was painted.
  for (const Rect& area : areas) EXPECT_LT(area.Size().x * area.Size().y, 0.5f * 150 * 150);
  // The same frame again has no changes, so no area may be returned.
  EXPECT_TRUE(painter->Repaint(moved, kViewport).empty());
}

// The last argument ends each test's name with its renderer's name instead of a number. GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Renderers, SdlPainterTest, testing::Values("software", "opengl"),
                         [](const auto& each) { return each.param; });

}  // namespace
