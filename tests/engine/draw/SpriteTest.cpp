/*
 * Checks how sprites are loaded, measured, parsed and drawn. The tests write small SVG files as
 * resources or build sprites straight from SVG text, then draw them into a bitmap and compare
 * single pixels with flat colours. Errors are gathered while this happens, and TakeErrors shows
 * how many times a broken picture was reported.
 */
#include "engine/resources/Picture.h"
#include "engine/resources/StatedSizes.h"
#include "tests/engine/draw/DrawTest.h"

namespace {

class SpriteTest : public EngineTest {
 protected:
  void WriteSvg(const std::string& path, const std::string& attributes, const std::string& body) {
    WriteResource(path + ".svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' "
                  "xmlns:xi='http://www.w3.org/2001/XInclude' " +
                      attributes + ">" + body + "</svg>");
  }

  // The picture is stretched over a square of 100 units, so a pixel coordinate reads as a
  // percentage of the picture's width or height.
  static Bitmap Shot(Sprite sprite) {
    return Screenshot::Render(FrameOf({{PictureShape{sprite, {{0, 0}, {100, 100}}}}}));
  }
};

TEST_F(SpriteTest, LoadsByPathAndKnowsItsSize) {
  // A stated width and height win over the viewBox, so the size is 300 by 150 and not 2 by 1. The
  // second picture states none and falls back on its viewBox.
  WriteSvg("stated", "width='300' height='150' viewBox='0 0 2 1'", "");
  WriteSvg("pack/boxed", "viewBox='0 0 128 64'", "");
  EXPECT_EQ(Sprite::Load("stated").NativeSize(), Vec2(300, 150));
  EXPECT_EQ(Sprite::Load("pack/boxed").NativeSize(), Vec2(128, 64));
  EXPECT_EQ(Sprite::Load("pack/boxed").Path(), "pack/boxed");
  EXPECT_EQ(Sprite::Load("stated"), Sprite::Load("stated"));
  EXPECT_FALSE(Sprite::Load("missing"));
}

// The table is trusted only for a file of the length that it was measured at.
TEST_F(SpriteTest, TheSizeTableStandsInForParsingUntilAPictureChanges) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='150'/>";
  WriteResource("kept.svg", svg);
  WriteResource("edited.svg", svg);
  // Both entries claim 40 by 20 for files that say 300 by 150. The one for "edited" is a byte off
  // in length, so its claim is dropped and the file's own size is read.
  WriteResource(std::string(StatedSizes::kFile),
                StatedSizes::Format({{"kept.svg", {svg.size(), {40, 20}}},
                                     {"edited.svg", {svg.size() + 1, {40, 20}}}}));
  EXPECT_EQ(Sprite::Load("kept").NativeSize(), Vec2(40, 20));
  EXPECT_EQ(Sprite::Load("edited").NativeSize(), Vec2(300, 150));
}

TEST_F(SpriteTest, APictureCanIncludeAnother) {
  WriteSvg("level/pack/owl", "viewBox='0 0 8 8'", "<path d='M0 0h8v8H0z' fill='red'/>");
  // The href is resolved from the folder of the including picture, level/, not from the resource
  // root. The blue path covers the left half of the 2 by 2 box, over the red owl.
  WriteSvg("level/asleep", "viewBox='0 0 2 2'",
           "<xi:include href='pack/owl.svg'/><path d='M0 0h1v2H0z' fill='blue'/>");
  const Bitmap shot = Shot(Sprite::Load("level/asleep"));
  EXPECT_EQ(PixelAt(shot, 10, 50), kBlue);
  EXPECT_EQ(PixelAt(shot, 90, 50), kRed);
}

TEST_F(SpriteTest, ABrokenPictureIsBlankAndReportedOnce) {
  const Sprite broken = Sprite::FromSvg("bundle/torn", "<svg");
  // Even a picture that can't be parsed has a width above zero.
  EXPECT_GT(broken.NativeSize().x, 0);
  EXPECT_EQ(PixelAt(Shot(broken), 50, 50), kWhite);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bundle/torn")));
}

// Parsed on a thread of their own, pictures draw as they would have, and a broken one is reported
// once. The engine may stop while that thread is still parsing.
TEST_F(SpriteTest, PicturesParsedAheadDrawAsTheyWould) {
  const Sprite broken = Sprite::FromSvg("bundle/torn", "<svg");
  // Nothing waits for the parsing to finish, so the shots below must come out the same whether
  // they find a picture parsed, half parsed or untouched.
  Picture::ParseAhead({broken.Data(), RedOverBlue().Data()});
  EXPECT_EQ(PixelAt(Shot(broken), 50, 50), kWhite);
  EXPECT_EQ(PixelAt(Shot(RedOverBlue()), 50, 90), kRed);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bundle/torn")));

  std::vector<Sprite> many;
  std::vector<const Picture*> pictures;
  for (int i = 0; i < 200; ++i) {
    // The radii run from 1 to 9 and then repeat, so many of these sprites share their text.
    many.push_back(SpriteOf(fmt::format("<circle cx='10' cy='10' r='{}'/>", 1 + i % 9)));
    pictures.push_back(many.back().Data());
  }
  Picture::ParseAhead(pictures);
}

TEST_F(SpriteTest, NewTextUnderAnOldNameIsANewPicture) {
  const Sprite old = RedOverBlue();
  const Sprite replaced = SpriteOf("<path d='M0 0h20v20H0z' fill='blue'/>");
  // Making the first text again after the second still gives a sprite equal to the old one.
  EXPECT_EQ(RedOverBlue(), old);
  EXPECT_EQ(PixelAt(Shot(old), 50, 90), kRed);
  EXPECT_EQ(PixelAt(Shot(replaced), 50, 90), kBlue);
}

// A red frame five units wide round a blue middle, stretched to 100 x 50 pixels.
TEST_F(SpriteTest, ANineSlicedRimKeepsItsWidthWhileTheMiddleStretches) {
  const Sprite framed =
      SpriteOf("<path d='M0 0h20v20H0z' fill='red'/><path d='M5 5h10v10H5z' fill='blue'/>");
  const auto shot = [&](float border) {
    return Screenshot::Render(FrameOf({{PictureShape{framed, {{0, 0}, {100, 50}}, border}}}));
  };
  const Bitmap sliced = shot(5), stretched = shot(0);
  // The rim is 5 pixels wide on each side, so points 2 pixels or so from an edge are red, and
  // points 8 pixels in are already blue.
  for (const auto& [x, y] : {std::pair(2, 25), {97, 25}, {50, 2}, {50, 47}})
    EXPECT_EQ(PixelAt(sliced, x, y), kRed) << x << "," << y;
  for (const auto& [x, y] : {std::pair(8, 25), {92, 25}, {50, 8}, {50, 25}})
    EXPECT_EQ(PixelAt(sliced, x, y), kBlue) << x << "," << y;
  // Without a border the 20 units are stretched to 100 pixels, which makes the rim 25 pixels wide
  // at the sides.
  EXPECT_EQ(PixelAt(stretched, 8, 25), kRed);
}

}  // namespace
