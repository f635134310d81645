/*
 * Checks the font size that a text with bestFit settles on, between minFontSize and fontSize, and
 * how many lines then show. ThreeLines builds the text, and its type and the value of bestFit when
 * it becomes active decide the outcome.
 */
#include "tests/support/WidgetTest.h"
#include "ui/text/WWShrinkText.h"

namespace {

class WWTextTest : public WidgetTest {
 protected:
  // Three lines in a box that holds them at size 32 and no larger.
  template <class T>
  T* ThreeLines(bool bestFit) {
    // Created inactive, so that the component finds its settings in place when SetActive wakes it.
    Node* node = Node::Create("text", canvas, false);
    node->SetSize({300, 121});
    T* text = node->Add<T>();
    text->text = "one\ntwo\nthree";
    text->fontSize = 40;
    text->minFontSize = 20;
    text->bestFit = bestFit;
    node->SetActive(true);
    return text;
  }
};

TEST_F(WWTextTest, ShrinksOnlyAsFarAsNeededToShowEverything) {
  WWText* text = ThreeLines<WWText>(true);
  engine->Draw();
  EXPECT_EQ(text->FittedFontSize(), 32);
  EXPECT_EQ(text->VisibleLines(), 3);

  text->SetSize({300, 55});
  engine->Draw();
  EXPECT_EQ(text->FittedFontSize(), 20);
  // Even at the least size three lines do not fit into 55, so the last is cut off.
  EXPECT_EQ(text->VisibleLines(), 2);

  text->truncate = false;
  // Without truncation no line is hidden, so there is no need to shrink.
  EXPECT_EQ(text->FittedFontSize(), 40);
}

TEST_F(WWTextTest, OnlyAShrinkTextFollowsTheSwitchOff) {
  WWText* fixed = ThreeLines<WWText>(true);
  WWText* following = ThreeLines<WWShrinkText>(true);
  fixed->bestFit = following->bestFit = false;
  // WWText keeps to the bestFit it had when it became active, while WWShrinkText follows the
  // field.
  EXPECT_EQ(fixed->FittedFontSize(), 32);
  EXPECT_EQ(following->FittedFontSize(), 40);
}

TEST_F(WWTextTest, SwitchedOnLaterItFitsAsAPlainTextDoes) {
  WWText* text = ThreeLines<WWText>(false);
  text->bestFit = true;
  engine->Draw();
  EXPECT_EQ(text->FittedFontSize(), 32);
  EXPECT_EQ(text->VisibleLines(), 0);
}

}  // namespace
