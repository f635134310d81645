#include <algorithm>

#include "engine/draw/raster/RasterizeAll.h"
#include "engine/text/ShapedText.h"
#include "tests/engine/draw/DrawTest.h"

namespace {

using RasterizeAllTest = EngineTest;

// Circles of many colours, so that each picture differs from the others in what it draws.
Sprite Circle(int shade) {
  return SpriteOf(fmt::format("<circle cx='10' cy='10' r='8' fill='#{:02X}40{:02X}'/>", shade * 20,
                              255 - shade * 20));
}

TEST_F(RasterizeAllTest, SideBySideDrawsWhatOneByOneDoes) {
  std::vector<Artwork> arts;
  for (int shade = 0; shade < 12; ++shade)
    arts.push_back(Artwork::OfPicture(*Circle(shade).Data(), Vec2(40 + shade)));
  // One picture at a second size, texts, which are drawn side by side too, and a broken picture.
  arts.push_back(Artwork::OfPicture(*Circle(3).Data(), Vec2(90)));
  std::vector<std::shared_ptr<const TextLayout>> texts;
  for (const char* word : {"Owl", "Hen", "Wren", "Kite"}) {
    texts.push_back(TextLayout::Of(word, {}));
    arts.push_back(
        Artwork::OfText(std::static_pointer_cast<const ShapedText>(texts.back()), Vec2(2)));
  }
  arts.push_back(Artwork::OfPicture(*Sprite::FromSvg("torn", "<svg").Data(), Vec2(30)));

  std::vector<const Artwork*> pointers;
  for (const Artwork& art : arts) pointers.push_back(&art);
  const std::vector<Raster> together = RasterizeAll(pointers);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  ASSERT_EQ(together.size(), arts.size());
  for (size_t i = 0; i < arts.size(); ++i) {
    const Raster alone = arts[i].Rasterize();
    EXPECT_EQ(together[i].width, alone.width) << i;
    EXPECT_TRUE(together[i].pixels == alone.pixels) << i;
  }
  EXPECT_TRUE(std::ranges::any_of(together[0].pixels, [](uint32_t pixel) { return pixel != 0; }));
}

}  // namespace
