/*
 * Renders small frames to bitmaps and checks chosen pixels, or compares whole images byte for
 * byte. FrameOf puts the items on a white screen of 100 x 100 pixels, and PixelAt reads with y
 * running up, so the red half of RedOverBlue is at high y. The last test checks the cache that
 * evicts by least recent use.
 */
#include "engine/base/LruCache.h"
#include "tests/engine/draw/DrawTest.h"

namespace {

using ScreenshotTest = EngineTest;

constexpr Rect kScreen{{0, 0}, {100, 100}};
constexpr Color kRedTint{1, 0, 0};

TEST_F(ScreenshotTest, ShapesCoverWhatTheyShould) {
  struct Probe {
    int x, y;
    Rgba expected;
  };
  // The border is 5 of 20 units wide. Cut as a nine-slice it stays 5 pixels wide on the 100 pixel
  // screen, where plain stretching would make it 25, so x = 4 is red and x = 5 already blue.
  const Sprite framed =
      SpriteOf("<path d='M0 0h20v20H0z' fill='red'/><path d='M5 5h10v10H5z' fill='blue'/>");
  // Edges at 10.3 and 50.3 land on whole pixels, filling 10 to 49 and leaving 9 and 50 white. The
  // tint multiplies the colours before fading: red becomes black, which at 0.2 over white gives
  // 204 in each channel. A radius of 500 is cut to half the box's height, 20, so the straight edge
  // begins at x = 20 and pixel 21 is red, where the ellipse is still white.
  const std::tuple<const char*, DrawItem, std::vector<Probe>> cases[] = {
      {"a picture is upright, and sharp even between pixels",
       {PictureShape{RedOverBlue(), {{10.3, 10.3}, {50.3, 90.3}}}},
       {{10, 50, kRed}, {49, 49, kBlue}, {9, 50, kWhite}, {50, 50, kWhite}, {20, 90, kWhite}}},
      {"flipped",
       {PictureShape{RedOverBlue(), kScreen}, Affine::From({0, 100}, 0, {1, -1})},
       {{0, 0, kRed}, {99, 99, kBlue}}},
      {"turned anticlockwise",
       {PictureShape{RedOverBlue(), kScreen}, Affine::From({100, 0}, 90, {1, 1})},
       {{20, 50, kRed}, {80, 50, kBlue}}},
      {"far larger than a raster may be",
       {PictureShape{RedOverBlue(), Rect::Around({50, -1000}, {1e5, 1e5})}},
       {{50, 50, kRed}}},
      {"tinted and faded",
       {.shape = PictureShape{RedOverBlue(), kScreen}, .tint = {0, 1, 1, .2f}},
       {{50, 80, {204, 204, 204, 255}}, {50, 20, {204, 204, 255, 255}}}},
      {"nine-slice",
       {PictureShape{framed, kScreen, 5}},
       {{4, 50, kRed}, {5, 50, kBlue}, {94, 94, kBlue}, {50, 95, kRed}}},
      {"too large a radius makes a pill",
       {.shape = BoxShape{{{0, 0}, {100, 40}}, 500}, .tint = kRedTint},
       {{21, 0, kRed}, {3, 3, kWhite}, {2, 20, kRed}}},
      {"ellipse",
       {.shape = EllipseShape{{{0, 0}, {100, 40}}}, .tint = kRedTint},
       {{21, 0, kWhite}, {50, 2, kRed}, {2, 20, kRed}}},
      {"cutout",
       {.shape = BoxShape{kScreen}, .tint = kRedTint, .cutout = {{0, 0}, {100, 0}, {0, 100}}},
       {{40, 40, kRed}, {60, 60, kWhite}}},
      {"rounded clip",
       {.shape = BoxShape{kScreen}, .tint = kRedTint, .clip = DrawClip{{{10, 10}, {90, 70}}, 20}},
       {{12, 12, kWhite}, {50, 10, kRed}, {50, 9, kWhite}, {50, 70, kWhite}}},
      {"a mesh textured by a sprite",
       {MeshShape{.vertices = {{{0, 0}, {0, 1}}, {{100, 0}, {1, 1}}, {{0, 100}, {0, 0}}},
                  .sprite = RedOverBlue()}},
       {{10, 51, kRed}, {10, 48, kBlue}, {60, 60, kWhite}}}};
  for (const auto& [name, item, probes] : cases) {
    const Bitmap shot = Screenshot::Render(FrameOf({item}));
    for (const auto& [x, y, expected] : probes) {
      EXPECT_EQ(PixelAt(shot, x, y), expected) << name << " at " << x << "," << y;
    }
  }
}

TEST_F(ScreenshotTest, TrianglesShowNoSeamAndHaveSmoothOuterEdges) {
  const Color faint{0, 0, 0, .4f};
  const MeshVertex a{{10, 10}, {}, faint}, b{{90, 20}, {}, faint}, c{{90, 90}, {}, faint},
      d{{10, 90}, {}, faint};
  const Bitmap shot = Screenshot::Render(FrameOf({{MeshShape{{a, b, c, a, d, c}}}}));
  // Black at 0.4 over white gives 255 x 0.6 = 153. The triangles share this diagonal, so smoothing
  // it in each of them, or covering it twice, would show as another value.
  for (int i = 15; i < 85; ++i) EXPECT_EQ(PixelAt(shot, i, i)[0], 153) << i;
  // The lower edge passes y = 15 at x = 50, so this pixel is only partly covered and lies between
  // 153 and white.
  EXPECT_THAT(PixelAt(shot, 50, 14)[0], testing::AllOf(testing::Gt(160), testing::Lt(250)));
}

TEST_F(ScreenshotTest, ItemsWithoutSenseDrawNothingAndSpoilNothing) {
  const DrawItem last{.shape = BoxShape{{{0, 0}, {5, 5}}}, .tint = kRedTint};
  const PictureShape picture{RedOverBlue(), kScreen};
  // In turn: no width, a position that is not a number, an infinite scale, a clip whose corners
  // are swapped, an empty sprite, no text, only blanks, and no vertices. The good item comes last,
  // so it would also show any state they left behind.
  const DrawList frame = FrameOf({{picture, Affine::From({50, 50}, 0, {0, 1})},
                                  {picture, Affine::From({NAN, 0}, 0, {1, 1})},
                                  {picture, Affine::From({0, 0}, 0, {INFINITY, 1})},
                                  {.shape = picture, .clip = DrawClip{{{60, 60}, {40, 40}}}},
                                  {PictureShape{{}, kScreen}},
                                  {TextShape{}},
                                  {TextShape{TextLayout::Of(" \n", {}), {0, 100}}},
                                  {MeshShape{}},
                                  last});
  EXPECT_TRUE(Screenshot::Render(frame).rgba == Screenshot::Render(FrameOf({last})).rgba);
}

TEST_F(ScreenshotTest, BytesDoNotDependOnWhatWasDrawnBefore) {
  const auto frameAt = [](float scale) {
    const Affine map = Affine::From({20, 10}, 10, Vec2(scale));
    return FrameOf({{PictureShape{RedOverBlue(), {{0, 0}, {50, 50}}}, map},
                    {TextShape{TextLayout::Of("Owl", {}), {0, 80}}, map}});
  };
  const std::string first = Screenshot::EncodePng(Screenshot::Render(frameAt(1)));
  EXPECT_TRUE(first.starts_with("\x89PNG"));
  // Sizes a thousandth off would show up a cache that mistakes one size for another, and at scale
  // 60 the picture is 3000 pixels wide, which takes up far more room.
  for (const float scale : {.999f, 1.001f, 60.f, 50.f, 45.f}) Screenshot::WarmUp(frameAt(scale));
  EXPECT_TRUE(Screenshot::EncodePng(Screenshot::Render(frameAt(1))) == first);
}

TEST(LruCacheTest, ForgetsTheLeastRecentlyUsedToStayInBudget) {
  LruCache<char, bool> cache(10);
  std::string made;
  for (const char key : std::string("abacab")) {
    // The function runs only on a miss. Two entries of 4 fit in 10 but three do not, so c pushes
    // out b, as a was used since, and the final b pushes out c and is made again.
    cache.Get(key, 4, [&] { return made += key, true; });
  }
  EXPECT_EQ(made, "abcb");
}

}  // namespace
