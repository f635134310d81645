/*
 * Checks where stacks place and size their children. Positions are centres measured from the
 * stack's own centre, with y up, and they are valid only after a Step or an explicit rebuild.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/Text.h"
#include "tests/support/WidgetTest.h"

using StackTest = WidgetTest;

TEST_F(StackTest, ARowFollowsItsSettingsAndSkipsInactiveChildren) {
  Stack* row = Make<Stack>({400, 100});
  row->spacing = 20;
  Image* first = Make<Image>({100, 40}, {0, 0}, row);
  Make<Image>({500, 40}, {0, 0}, row)->SetActive(false);
  Image* last = Make<Image>({60, 80}, {0, 0}, row);
  Step();
  // The content is 100 + 20 + 60 = 180 wide and starts at -90, so the centres are -90 + 50 and -90
  // + 120 + 30.
  EXPECT_THAT(first->LocalPosition(), IsAbout(-40, 0));
  EXPECT_THAT(last->LocalPosition(), IsAbout(60, 0));

  row->reversed = true;
  row->align = {0, 1};
  row->padding = {10, 5};
  Step();
  // The row now starts at -200 + 10 = -190 and its top is 50 - 5 = 45, giving -190 + 30 and 45 -
  // 40.
  EXPECT_THAT(last->LocalPosition(), IsAbout(-160, 5));
  EXPECT_THAT(first->LocalPosition(), IsAbout(-60, 25));
}

TEST_F(StackTest, NestedStacksFitTheirContentInOneRebuild) {
  Stack* column = Make<Stack>();
  column->direction = StackDirection::Column;
  column->padding = {10, 10};
  Stack* row = Make<Stack>({0, 0}, {0, 0}, column);
  column->fitWidth = column->fitHeight = row->fitWidth = row->fitHeight = true;
  for (Stack* parent : {row, row, column}) Make<Image>({50, 30}, {0, 0}, parent);
  column->Rebuild();
  // The row fits to 100 by 30 first; the column then needs 100 + 20 by 30 + 30 + 20.
  EXPECT_THAT(column->Size(), IsAbout(120, 80));
  EXPECT_THAT(row->LocalPosition(), IsAbout(0, 15));
}

TEST_F(StackTest, ALongTextGivesWayToTheIconBesideIt) {
  Stack* row = Make<Stack>({300, 100});
  row->sizeChildren = true;
  Image* icon = Make<Image>({60, 60}, {0, 0}, row);
  Text* label = Make<Text>({0, 0}, {0, 0}, row);
  label->text = "Watch a video for a key";
  Step();
  EXPECT_THAT(icon->LocalPosition(), IsAbout(-120, 0));
  // The icon keeps its 60 and the text gets the remaining 240.
  EXPECT_NEAR(label->Size().x, 240, 0.01f);
}

TEST_F(StackTest, AChildMayBeMovedUntilTheNextRebuild) {
  Stack* row = Make<Stack>();
  Image* child = Make<Image>({10, 10}, {0, 0}, row);
  Step();
  child->SetLocalY(70);
  // A plain step must not undo the move.
  Step();
  EXPECT_THAT(child->LocalPosition(), IsAbout(0, 70));
  Layout::Rebuild(canvas);
  EXPECT_THAT(child->LocalPosition(), IsAbout(0, 0));
}
