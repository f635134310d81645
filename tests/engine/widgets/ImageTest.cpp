/*
 * Checks how an image is sized, filled, and given a lip or a shadow. Geometry is read from the
 * draw list through ScreenBounds, while fills are rendered to a bitmap and sampled by
 * DarkQuarters. Images made without a size are 100 by 100 about the screen centre, (360, 640),
 * which all the fixed coordinates rely on.
 */
#include "engine/draw/Screenshot.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/walk/ShapeBounds.h"
#include "tests/support/WidgetTest.h"

namespace {

class ImageTest : public WidgetTest {
 protected:
  static Sprite WidePicture() {
    return Sprite::FromSvg("wide", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80"
        height="40"><rect width="80" height="40"/></svg>)");
  }

  Rect ScreenBounds(size_t index) {
    const DrawItem item = Items().at(index);
    return item.toScreen.Bounds(ShapeBounds(item));
  }

  // Whether each quarter is dark, clockwise from the top right, as in "##..".
  std::string DarkQuarters() {
    const Bitmap shot = Screenshot::Render(engine->Draw());
    std::string quarters;
    // Each point is 25 pixels from the centre both ways, well inside its quarter. Rows count from
    // the top, so y 615 is the upper half.
    for (const auto& [x, y] : {std::pair{385, 615}, {385, 665}, {335, 665}, {335, 615}}) {
      quarters += shot.rgba[(y * shot.width + x) * 4] < 128 ? '#' : '.';
    }
    return quarters;
  }
};

TEST_F(ImageTest, APictureGivesItsSizeToANodeWithoutOneAndKeepsItsShape) {
  // Made inactive, so that the sprite is set before the node wakes and takes its size.
  Node* node = Node::Create("picture", canvas, false);
  node->Add<Image>()->sprite = WidePicture();
  node->SetActive(true);
  EXPECT_THAT(node->Size(), IsAbout(80, 40));
  node->SetSize({200, 200});
  // The 2:1 picture fits the width of 200, which leaves a height of 100.
  EXPECT_THAT(ScreenBounds(0).Size(), IsAbout(200, 100));
}

TEST_F(ImageTest, FillsGrowFromTheirSide) {
  using enum FillMethod;
  const std::tuple<FillMethod, float, std::string> cases[] = {
      {Left, 0.5f, "..##"},         {Right, 0.5f, "##.."},      {Bottom, 0.5f, ".##."},
      {Top, 0.5f, "#..#"},          {Clockwise, 0.25f, "#..."}, {Clockwise, 0.75f, "###."},
      {Anticlockwise, 0.5f, "..##"}};
  Image* image = Make<Image>();
  // Black, because DarkQuarters takes a red value under 128 as filled.
  image->color = {0, 0, 0};
  for (const auto& [method, amount, expected] : cases) {
    image->fillMethod = method;
    image->fillAmount = amount;
    EXPECT_EQ(DarkQuarters(), expected) << static_cast<int>(method);
  }
}

TEST_F(ImageTest, TheLipIsDarkerAndInsideTheRectangle) {
  Make<Image>()->lip = 10;
  EXPECT_THAT(ScreenBounds(0).min, IsAbout(310, 590));
  // The face is drawn second and starts 10 above the lip's bottom edge, so both together still
  // fill 590 to 690.
  EXPECT_THAT(ScreenBounds(1).min, IsAbout(310, 600));
  EXPECT_THAT(ScreenBounds(1).max, IsAbout(410, 690));
  EXPECT_LT(Items()[0].tint.b, Items()[0].tint.r) << "warm under white";
}

TEST_F(ImageTest, TheShadowStaysOnTheGroundWhenThePictureTurns) {
  Image* image = Make<Image>();
  image->shadow = true;
  // Mirrored and stretched, so a shadow that ignored the sign or order of scale and turn would
  // shift.
  image->SetLocalScale({-2, 1});
  const Rect upright = ScreenBounds(0);
  image->SetLocalAngle(40);
  EXPECT_THAT(ScreenBounds(0).min, IsAbout(upright.min.x, upright.min.y));
  EXPECT_THAT(ScreenBounds(0).max, IsAbout(upright.max.x, upright.max.y));
}

}  // namespace
