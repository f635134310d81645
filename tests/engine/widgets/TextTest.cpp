/*
 * Checks how text picks its font size, breaks lines and sits in its rectangle. Most results are
 * compared with the measured layout rather than fixed widths, so they don't depend on exact glyph
 * sizes.
 */
#include "engine/widgets/Text.h"
#include "tests/support/WidgetTest.h"

using TextTest = WidgetTest;

TEST_F(TextTest, TakesTheLargestSizeThatFits) {
  Text* text = Make<Text>({300, 80});
  text->text = "How many wheels does this lorry roll on?";
  const int fitted = text->FittedFontSize();
  EXPECT_LT(fitted, 36);
  EXPECT_LE(text->Layout()->Size().y, 80);

  // With fitting off the size is used as given, which proves that one step larger would overflow.
  text->bestFit = false;
  text->fontSize = fitted + 1;
  EXPECT_GT(text->Layout()->Size().y, 80);
}

TEST_F(TextTest, ShrinksRatherThanSplitAWord) {
  // The height is ample, so only the width can force a smaller size.
  Text* text = Make<Text>({150, 400});
  text->text = "Congratulations";
  EXPECT_EQ(text->Layout()->LineCount(), 1);
}

TEST_F(TextTest, KeepsItsLookInANodeOfItsPreferredSize) {
  Text* text = Make<Text>();
  text->text = "Owls work the night shift.";
  // Width 0 sets no limit and gives one line; 250 wraps to two.
  for (const float width : {0.f, 250.f}) {
    text->SetSize(text->PreferredSize(width));
    EXPECT_EQ(text->FittedFontSize(), 36);
    EXPECT_EQ(text->Layout()->LineCount(), width == 0 ? 1 : 2);
  }
}

TEST_F(TextTest, IsAlignedInItsRectangleAndCentredWithoutOne) {
  Text* text = Make<Text>({400, 200});
  text->text = "Hint";
  text->align = TextAlign::Right;
  text->verticalAlign = VerticalAlign::Bottom;
  const Vec2 block = text->Layout()->Size();
  // The origin is the block's top left corner, with y up.
  EXPECT_THAT(text->LayoutOrigin(), IsAbout(200 - block.x, block.y - 100));

  Text* bare = Make<Text>({0, 0});
  bare->text = "Hint";
  EXPECT_THAT(bare->LayoutOrigin(), IsAbout(-block.x / 2, block.y / 2));
}

TEST_F(TextTest, IsSetAnewForAnotherLanguageButNotForAFade) {
  Text* text = Make<Text>();
  // Han characters can take different shapes by language.
  text->text = "骨";
  const auto first = text->Layout();
  text->color = {1, 0, 0, 0.5f};
  EXPECT_EQ(text->Layout(), first);
  EXPECT_EQ(Items().at(0).tint, text->color);
  TextLayout::SetLanguage("ja");
  EXPECT_NE(text->Layout(), first);
}
