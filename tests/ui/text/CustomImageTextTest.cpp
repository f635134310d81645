/*
 * Checks how a rich text is cut into text and icon parts, grouped in lines, and how those parts
 * are placed, pooled and destroyed. SetText rebuilds the parts, and Shown turns them into one
 * string to compare. A new component shows nothing until some frames have run, so SetUp steps
 * before a test begins. Row splitting and the layout controller are also tested on their own.
 */
#include "engine/templates/Template.h"
#include "tests/support/WidgetTest.h"
#include "ui/text/CustomImageText.h"
#include "ui/text/CustomImageTextUtility.h"

namespace {

class CustomImageTextTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    WriteResource("ic_key.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)");
    rich = Make<CustomImageText>({600, 200});
    Step(2);
  }

  // The parts with "|" between them and "/" between lines; an icon is its name in brackets.
  std::string Shown() {
    // Parts belong to the same line when they have the same parent node, so a change of parent is
    // written as "/". An empty line still has a part with no text, which is why "a", a blank line
    // and "c" give "a//c".
    std::string shown;
    const Node* line = nullptr;
    for (const auto& part : rich->Parts()) {
      if (line) shown += part.transf->Parent() == line ? "|" : "/";
      line = part.transf->Parent();
      const Image* icon = part.transf->Get<Image>();
      shown += !icon          ? part.transf->Get<Text>()->text
               : icon->sprite ? fmt::format("[{}]", icon->sprite.Path())
                              : "[]";
    }
    return shown;
  }
  Node* Part(size_t index) { return rich->Parts().at(index).transf; }

  CustomImageText* rich = nullptr;
};

TEST_F(CustomImageTextTest, CutsTheTextIntoLinesAndParts) {
  // A backslash followed by n breaks a line as a real line break does. The tag's name is
  // case-sensitive, so SPRITE stays plain text, while a sprite that does not exist still takes up
  // a part. A colour span cut by an icon is opened again in the next text part, since each part is
  // a Text of its own.
  const std::pair<std::string, std::string> cases[] = {
      {"恭喜获得<Sprite=ic_key/>x2", "恭喜获得|[ic_key]|x2"},
      {"<sprite = ic_key/>", "[ic_key]"},
      {"a\\nb\n\nc", "a/b//c"},
      {"<SPRITE=ic_key/><Sprite=none/>", "<SPRITE=ic_key/>|[]"},
      {"<color=#FF0000>a<Sprite=ic_key/>b</color>c",
       "<color=#FF0000>a|[ic_key]|<color=#FF0000>b</color>c"}};
  for (const auto& [text, parts] : cases) {
    rich->SetText(text);
    EXPECT_EQ(Shown(), parts);
  }
}

TEST_F(CustomImageTextTest, ATextThatComesTooEarlyIsShownOnceItIsReady) {
  rich = Make<CustomImageText>();
  rich->SetText("early");
  EXPECT_EQ(Shown(), "");
  Step(2);
  EXPECT_EQ(Shown(), "early");
}

TEST_F(CustomImageTextTest, PooledPartsComeBackInTheCurrentColour) {
  rich->SetText("a<Sprite=ic_key/>b");
  const size_t nodes = canvas->Subtree(true).size();
  // Needs one part where three were in use, so the others go back to the pool while the colour
  // changes. The next text gives no colour and takes them out again, and they must be red too.
  rich->SetText("c", {1, 0, 0});
  rich->SetText("d<Sprite=ic_key/>e");
  EXPECT_EQ(canvas->Subtree(true).size(), nodes);
  for (const int i : {0, 2}) EXPECT_EQ(Part(i)->Get<Text>()->color, (Color{1, 0, 0}));
}

TEST_F(CustomImageTextTest, AnEmptyTextDestroysThePartsButNotThoseOfTheNext) {
  rich->SetText("old");
  const Ref<Node> old = Part(0);
  // The old part goes away only by the next step, so the new text is set while that is pending and
  // must outlive it.
  rich->SetText("");
  rich->SetText("new");
  Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(Shown(), "new");
  EXPECT_EQ(Items().size(), 1u);
}

TEST_F(CustomImageTextTest, ArabicRunsFromTheRight) {
  rich->_TextAnchor = TextPicAnchor::Right;
  rich->SetText("<color=#FF0000>حصلت</color> على <Sprite=ic_key/> x2");
  // The box is 600 wide, so its right edge is at 300, where the first part has to end.
  EXPECT_NEAR(Part(0)->LocalPosition().x + Part(0)->Size().x / 2, 300, 0.01f);
  EXPECT_GT(Part(1)->Position().x, Part(2)->Position().x);
  // A part without Arabic letters gets a right-to-left mark in front, which keeps it in the line's
  // direction.
  EXPECT_EQ(Part(2)->Get<Text>()->text, "\u200F x2");
}

TEST_F(CustomImageTextTest, WrapsAndPadsEachSourceLine) {
  rich->_WrapText = true;
  rich->_FlexAbleRowCount = 3;
  rich->SetSize({128, 200});
  rich->SetText("<Sprite=ic_key/><Sprite=ic_key/>");
  // The two icons fill two rows, and a row with only a line break makes up the count of 3.
  EXPECT_EQ(Shown(), "[ic_key]/[ic_key]/\n") << "reaching the width is enough";
}

TEST_F(CustomImageTextTest, RowsKeepSpansAndWordsWhole) {
  const auto split = [font = Make<Text>()](const std::string& line) {
    return CustomImageTextUtility::SplitLines(*font, 130, line, std::regex("@"), 500);
  };
  using testing::ElementsAre;
  // A row holds three of these characters. In the next case the third would cut the colour span,
  // so the whole span moves down.
  EXPECT_THAT(split("恭喜获得钥匙"), ElementsAre("恭喜获", "得钥匙"));
  EXPECT_THAT(split("恭喜<color=#FF0000>获得</color>钥"),
              ElementsAre("恭喜", "<color=#FF0000>获得</color>钥"));
  EXPECT_THAT(split("the owls"), ElementsAre("the ", "owls"));
  // A word longer than a row has no space to break at and is cut anyway.
  EXPECT_THAT(split("0000000000"), testing::SizeIs(2));
  EXPECT_THAT(split("@a"), ElementsAre("", "@", "a"));
  // A character whose size the font cannot give is dropped and logged, and the rest of the line is
  // kept.
  EXPECT_THAT(split("a\U0010FFFDb"), ElementsAre("ab"));
  EXPECT_TRUE(Logged("获取字体大小失败"));
}

TEST_F(CustomImageTextTest, PartsAndLinesAreCopiesOfTheScenesTemplates) {
  rich = Template::Parse(R"(
size: [600, 100]
CustomImageText: "a<Sprite=ic_key/>"
children:
  - {name: _TextTemplate, active: false, WWText: {fontSize: 20}}
  - {name: _IconTemplate, active: false, size: 30, Image: {}}
  - {name: _LineParentTemplate, active: false, Stack: {sizeChildren: true, spacing: 8}}
)")
             .Instantiate(canvas)
             ->Get<CustomImageText>();
  Step(2);
  EXPECT_EQ(Shown(), "a|[ic_key]");
  EXPECT_EQ(Part(0)->Size().y, 35);
  // The line is centred and is as wide as the text, the gap of 8 and the icon of 30. For a text 50
  // wide that is 88, so the icon's middle is at 44 - 15 = 29, which is (50 + 8) / 2.
  EXPECT_NEAR(Part(1)->LocalPosition().x, (Part(0)->Size().x + 8) / 2, 0.01f);
}

TEST_F(CustomImageTextTest, AMarkedLayoutIsRebuiltTwiceAndThenLeftAlone) {
  Stack* row = Make<Stack>();
  Image* child = Make<Image>({10, 10}, {0, 0}, row);
  UILayoutController controller;
  controller.MarkLayout(row->node());
  int rebuilds = 0;
  for (int step = 0; step < 10; ++step) {
    // Moves the child out of place before each update; finding it back at 0 shows that the layout
    // was rebuilt.
    child->SetLocalX(5);
    controller.Update();
    rebuilds += child->LocalPosition().x == 0;
  }
  EXPECT_EQ(rebuilds, 2);
}

}  // namespace
