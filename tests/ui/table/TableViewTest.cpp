/*
 * Checks a scrolling table through the positions of its rows and the calls it makes to its data
 * source, which is the fixture itself. Load sets the row count and reloads; the table then asks
 * for the count and has its cells filled, and the fixture notes each filled index. Positions are
 * measured from the middle of the viewport with y upwards, so row 0 at rest lies at 500 - 50 =
 * 450.
 */
#include "tests/ui/UiTest.h"
#include "ui/table/TableView.h"

using testing::ElementsAre;

namespace {

// A viewport 1000 high, with rows of 100 that are 10 apart.
class TableViewTest : public UiTest, ITableViewDataSource {
 protected:
  // Leaves dataSource unset; the test of reported errors relies on that, and the others set it
  // through Load.
  void SetUp() override {
    UiTest::SetUp();
    table = BuildOnCanvas(R"(
size: [400, 1000]
HitArea: {}
Scroller: {}
TableView: {}
children:
  - {name: cellContainer}
  - {name: cellTemplate, size: [400, 100], Image: {}, TableViewCell: {}, Button: OnCellClick}
  - {name: scrollbar, Scrollbar: {}, children: [{name: handle}]}
)")
                ->Get<TableView>();
  }

  // Forgets the fills of the load itself, so that a test sees only those that come after it.
  void Load(int count) {
    rows = count;
    table->dataSource = this;
    table->ReloadData();
    filled.clear();
  }
  // NAN for a row without a visible cell makes a comparison fail, as NAN is near no number.
  float YOf(int row) const {
    const TableViewCell* cell = table->GetCellByIndex(row);
    return cell && cell->IsVisible() ? cell->LocalPosition().y : NAN;
  }
  // Each cell copied from the template carries one Button, so Buttons are counted in place of
  // cells.
  size_t VisibleCells() const { return table->cellContainer->GetAllInChildren<Button>().size(); }

  void tableCellTouched(TableView*, TableViewCell* cell) override { touched = cell->Index; }
  void setCellData(TableView*, TableViewCell* cell) override { filled.push_back(cell->Index); }
  int numberOfCellsInTableView(TableView*) override { return rows; }

  TableView* table;
  int rows = 0, touched = -1;
  std::vector<int> filled;
};

TEST_F(TableViewTest, JumpsAsNearToTheAlignmentAsTheEndsAllow) {
  Load(500);
  // The first and last rows cannot reach the middle and stop at the edges, at 450 and -450. The
  // tolerance leaves room for half of the gap of 10.
  for (const auto& [row, y] : {std::pair{250, 0.f}, {499, -450.f}, {0, 450.f}}) {
    table->JumpTo(row, 0.5f);
    EXPECT_NEAR(YOf(row), y, 5.1f) << row;
  }
  EXPECT_LE(table->GetAllCell().size(), 11u);
}

TEST_F(TableViewTest, ScrollingFillsOnlyTheRowsThatEnterAndAReloadKeepsThePlace) {
  Load(100);
  table->JumpTo(50, 0.5f);
  filled.clear();
  bool arrived = false;
  table->ScrollTo(52, 0.3f, 0.5f, [&] { arrived = true; });
  RunFor(0.4f);
  EXPECT_TRUE(arrived);
  // With row 50 in the middle, row 55 is the last one filled. Moving on by two rows brings in 56
  // and 57, while the cells already showing are not filled again.
  EXPECT_THAT(filled, ElementsAre(56, 57));

  filled.clear();
  table->ReloadData();
  EXPECT_EQ(filled.size(), VisibleCells());
  Tap(table);
  EXPECT_EQ(touched, 52);
}

TEST_F(TableViewTest, RowsFollowTheFingerAndAPullPastTheEndShrinksTheScrollbar) {
  table->paddingHead = 200;
  Load(100);
  // The padding pushes row 0 down from 450 to 450 - 200 = 250.
  EXPECT_NEAR(YOf(0), 250, 0.1f);
  const Scrollbar* bar = table->Scroller()->scrollbar;
  const float restSize = bar->size;
  FingerDown(table);
  for (const float y : {660, 760}) {
    InputFeed::FingerMove(0, {360, y});
    Step();
  }
  // Only the move from 760 to 860 is measured, when the drag is already under way.
  const float before = YOf(3);
  InputFeed::FingerMove(0, {360, 860});
  Step();
  EXPECT_NEAR(YOf(3) - before, 100, 0.1f);

  table->Scroller()->SetScrollPosition(-5);
  EXPECT_LT(bar->size, restSize);
}

TEST_F(TableViewTest, RowsThatFitDoNotScroll) {
  Load(100);
  // Leaves the table far beyond the end of the three rows loaded next, which take 3 * 100 + 2 * 10
  // = 320 of the 1000.
  table->JumpTo(80, 0.5f);
  Load(3);
  EXPECT_FALSE(table->Scroller()->draggable);
  EXPECT_FALSE(table->Scroller()->scrollbar->ActiveSelf());
  table->JumpTo(2, 0.5f);
  EXPECT_EQ(VisibleCells(), 3u);
  EXPECT_NEAR(YOf(0), 445, 0.1f);
  Load(0);
  EXPECT_EQ(VisibleCells(), 0u);
}

TEST_F(TableViewTest, LoopingRowsWrapAtBothEnds) {
  table->loop = true;
  Load(20);
  table->Scroller()->SetScrollPosition(-2);
  // Row 19 lies one row and one gap above row 0, 100 + 10, instead of 19 rows below it.
  EXPECT_NEAR(YOf(19) - YOf(0), 110, 0.1f);
}

TEST_F(TableViewTest, ReportsWhatItCannotWorkWith) {
  table->ReloadData();
  EXPECT_THAT(TakeErrors(), ElementsAre("==还未给TableView设置 dataSource"));
  const Node* odd = BuildOnCanvas(R"(
Scroller: {snap: true, movementType: Unrestricted}
TableView: {}
children: [{name: cellContainer}, {name: cellTemplate}]
)");
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(odd->Get<Scroller>()->movementType, MovementType::Elastic);
}

}  // namespace
