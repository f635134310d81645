/*
 * Checks the tree behind the developer panel: how paths become nested panels, what happens to bad
 * segments, how items are laid out in columns and in which order registrations run. Outline turns
 * the tree into one string, so a single comparison covers names, order and nesting.
 */
#include <fmt/format.h>

#include "dev/panel/DevViewMaker.h"
#include "dev/panel/items/DevLabel.h"
#include "dev/panel/items/DevPannel.h"
#include "tests/dev/DevTest.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// "a b[返回 c]"
std::string Outline(const IDevGUIContainer* pannel = DevGUIRenderer::root()) {
  std::vector<std::string> names;
  for (const DevItem& item : pannel->GetContents()) {
    names.push_back(item->NameID());
    const auto* linker = dynamic_cast<IDevGUILinkerCommand*>(item.get());
    // Only items that lead to a panel are descended into, which also ends the recursion.
    if (linker && linker->NextPannel()) names.back() += "[" + Outline(linker->NextPannel()) + "]";
  }
  return fmt::format("{}", fmt::join(names, " "));
}

void EmptyTheRoot() { DevGUIRenderer::SetRoot(std::make_shared<DevPannel>("Root")); }

using PanelTree = DevTest;

TEST_F(PanelTree, BeginsWithTheCloseButtonAndTheMainItems) {
  EXPECT_THAT(Outline(), StartsWith("关闭 总游戏时长 本次游戏时长 打开日志查看器 测试面板["));
}

TEST_F(PanelTree, PathsMakeTheirPanelsOnce) {
  EmptyTheRoot();
  Items items;
  items.folder = "A";
  items.AddDelegateButton("B/C", {});
  items.AddDelegateButton("/B//C", {});
  items.AddDelegateButtonWithLabel("X", {}, {});
  items.AddDelegateButtonWithLabel("Y", {}, [] {});
  items.AddInput("D/", {});
  const auto label = std::make_shared<DevLabel>("once");
  for (const char* path : {"A/B", "A//B/"}) DevViewMaker::AddContent(path, label);
  // Empty path segments are dropped, so both C buttons land in the same B, and equal names are
  // kept. X has no action and leaves only its label. "D/" gives panel D an input with an empty
  // name, hence the space before the bracket. The same label object added twice to B appears once.
  EXPECT_EQ(Outline(), "A[返回 B[返回 C C once] Xlabel Ylabel Y D[返回 ]]");
}

TEST_F(PanelTree, ASegmentThatIsNoPanelIsLoggedAndPassedOver) {
  EmptyTheRoot();
  for (const char* path : {"A", "A/B/x", "B/返回/y"}) Items().AddLabel(path, {});
  // A is a label, so B is made beside it in the root; the back button leads nowhere, so y lands in
  // B itself.
  EXPECT_EQ(Outline(), "A B[返回 x y]");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("<color=red>DevLabel</color> type==DevLabel , 不是 IDevGUIContainer 类型",
                          "<color=red>DevButtonBack</color> 没有下级界面"));
}

TEST_F(PanelTree, ColumnsAreShorterInLandscape) {
  EXPECT_EQ(DevPannel("").GetRect(14), (GuiRect{0, 840, 200, 50}));
  EXPECT_EQ(DevPannel("").GetRect(15), (GuiRect{210, 0, 200, 50}));
  settings.screenSize = {1280, 720};
  SetUp();
  // Index 9 already starts the second column, so a landscape column holds 9 items where a portrait
  // one holds 15.
  EXPECT_EQ(DevPannel("").GetRect(9), (GuiRect{210, 0, 200, 50}));
}

template <int Index>
struct Numbered : DevelopeButtonRegister {
  void Init() override {}
  int index() const override { return Index; }
};
struct Abstract : DevelopeButtonRegister {};
// Its index of 0 would put it between -2 and 7 if it were created.
struct InScene : Numbered<0>, Component {};

TEST_F(PanelTree, RegistrationsRunInOrderWithoutAbstractOnesAndComponents) {
  using Heir = DevUtility::Heir<DevelopeButtonRegister>;
  std::vector<int> order;
  DevUtility::CreateInherit<DevelopeButtonRegister>(
      [&](DevelopeButtonRegister& made) { order.push_back(made.index()); },
      {Heir::Of<Numbered<7>>("late"), Heir::Of<Abstract>("abstract"), Heir::Of<InScene>("InScene"),
       Heir::Of<Numbered<-2>>("early")});
  // Ascending index decides, not the order of the list.
  EXPECT_THAT(order, ElementsAre(-2, 7));
  EXPECT_TRUE(Logged("InScene"));
}

}  // namespace
