/*
 * Checks the playtest script language from the text of a line to a point on the screen. ScriptLine
 * splits a line into words, Target turns one word into a position, and DescribeVisibleNodes lists
 * the nodes that show. Script coordinates run down from the top, while the engine's run up from
 * the bottom.
 */
#include "engine/widgets/Text.h"
#include "tests/support/TouchTest.h"
#include "tools/playtest/script/ScriptLine.h"
#include "tools/playtest/script/Target.h"
#include "tools/playtest/script/Tree.h"

namespace {

TEST(ScriptLineTest, SplitsWordsAndDropsComments) {
  for (const char* blank : {"", " \t\r", "# tap x", "  #tap"})
    EXPECT_FALSE(ScriptLine::Parse(blank));
  // A # inside a word belongs to it; only one that starts a word opens a comment. `rest` keeps the
  // quotes that `arguments` drops.
  const ScriptLine line = ScriptLine::Parse("  drag  a#1 \"Button (2)\"\t# why\r").value();
  EXPECT_EQ(line.command, "drag");
  EXPECT_THAT(line.arguments, testing::ElementsAre("a#1", "Button (2)"));
  EXPECT_EQ(line.rest, "a#1 \"Button (2)\"");
}

TEST(ScriptLineTest, ReadsNumbersStrictly) {
  EXPECT_EQ(ParseNumber(".5", 0, 1), 0.5f);
  for (const char* bad : {"", "1s", "nan", "inf", "-1", "2"}) {
    EXPECT_THROW(ParseNumber(bad, 0, 1), std::invalid_argument) << bad;
  }
  EXPECT_THROW(ParseWhole("1.5", 0, 9), std::invalid_argument);
}

struct SomeLevel : Component {
  Ref<Node> sun;
  std::vector<Ref<Node>> stars;
  SCENE_FIELDS(sun, stars);
};

class TargetTest : public TouchTest {
 protected:
  Vec2 Locate(const std::string& word) { return Target::Parse(word).Locate(level); }

  SomeLevel* level = nullptr;
};

TEST_F(TargetTest, FindsPixelsFieldsAndTheTopmostActiveNode) {
  level = canvas->Add<SomeLevel>();
  level->sun = Box("disc", {100, 100});
  level->stars = {Box("star", {200, 200}), Box("star", {300, 300})};
  Box("sun", {1, 1});
  Box("star", {2, 2})->SetActive(false);
  Node* popup = Box("popup", {3, 3});
  // The negative order puts the popup's star beneath the others, so plain "star" finds the last
  // active one at 300,300.
  popup->Add<Canvas>()->sortingOrder = -1;
  Box("star", {400, 400}, 100, Box("row", {4, 4}, 100, popup));
  Box("cat-2", {500, 500})->rect.pivot = {0, 0};

  // With a height of 1280, "10,20+5,-5" gives x = 15 and y = 1280 - (20 - 5) = 1265. "sun" takes
  // the level's field before the node of that name, and "cat-2" is a whole name, not an offset.
  const std::pair<const char*, Vec2> cases[] = {
      {"10,20", {10, 1260}},    {"10,20+5,-5", {15, 1265}}, {"sun", {100, 100}},
      {"sun+-20,30", {80, 70}}, {"sun-20,0.5", {80, 99.5}}, {"stars[0]+1,0", {201, 200}},
      {"star", {300, 300}},     {"popup/star", {400, 400}}, {"cat-2", {550, 550}}};
  for (const auto& [word, point] : cases) EXPECT_EQ(Locate(word), point) << word;
  for (const char* bad : {"moon", "stars", "stars[2]", "stars[x]", "sun+5", "1,2,3", "disc/star"}) {
    EXPECT_ANY_THROW(Locate(bad)) << bad;
  }
}

TEST_F(TargetTest, AnOffsetScalesWithTheCanvas) {
  settings.screenSize = {1440, 3200};
  // Sets the fixture up again so that it is built for the new screen.
  SetUp();
  // The scale is 2, so from the centre 720,1600 the offset moves 20 right and 200 down.
  EXPECT_EQ(Locate("canvas+10,100"), Vec2(740, 1400));
}

using TreeTest = TouchTest;

TEST_F(TreeTest, ListsWhatShows) {
  Box("label", {100, 1180}, 50, Box("card", {100, 1180}))->Add<Text>()->text =
      "<color=red>a</color>\nb";
  Box("hidden", {100, 100})->SetActive(false);
  Box("clear", {100, 100})->Get<Image>()->color.a = 0;
  Box("outside", {-100, 100});
  EXPECT_EQ(DescribeVisibleNodes(),
            "canvas  0,0 720x1280\n"
            "  card  50,50 100x100\n"
            "    label  75,75 50x50  \"a\\nb\"\n");
}

}  // namespace
