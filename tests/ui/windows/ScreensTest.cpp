/*
 * Checks the opening, stacking, closing and destroying of popups and windows on a real UI root.
 * SetUp writes small prefabs, builds the root and initialises PopMgr; WindowMgr is left for the
 * tests to initialise. PopNotes records its callbacks in order, and Layers gives the active
 * children of the popup container. Destroyed nodes disappear only with a step, so tests step
 * before they look for what is gone.
 */
#include "tests/ui/UiTest.h"
#include "tests/ui/root/UiRoot.h"
#include "ui/windows/PopMgr.h"
#include "ui/windows/WindowMgr.h"

using testing::ElementsAre;
using testing::HasSubstr;

class PopNotes : public PopBase {
 public:
  void Init(const std::any&) override { steps += "init "; }
  void Open(const std::any&) override { steps += "open "; }
  void RefreshUI(const std::any&) override { steps += "refresh "; }
  void OnClosed() override { steps += "closed "; }
  void OnRecycled() override { steps += "recycled "; }

  // Belongs to the instance, so a text that starts with "init" again shows that a new popup was
  // made.
  std::string steps;
};
REGISTER_COMPONENT(PopNotes);

class PlainWindow : public WindowBase {};
REGISTER_COMPONENT(PlainWindow);

namespace {

class ScreensTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Both popup prefabs carry PopNotes, so the manager can tell them apart only by resource name.
    // Home has a window component and no popup component.
    WriteResource("UI/PopNotes.yaml", "PopNotes: {}");
    WriteResource("UI/Clear.yaml", "PopNotes: {isShowMask: false}");
    WriteResource("UI/Home.yaml", "PlainWindow: {}");
    root = BuildUiRoot();
    mask = root->popMask->Get<CanvasGroup>();
    popups = PopMgr::Instance();
    popups->Init();
  }

  // What shows in the popups' container, bottom to top.
  std::vector<std::string> Layers() const {
    std::vector<std::string> names;
    for (const Node* child : root->m_PopContent->Children()) {
      if (child->ActiveSelf()) names.push_back(child->name);
    }
    return names;
  }

  UIMgr* root;
  CanvasGroup* mask;
  PopMgr* popups;
};

TEST_F(ScreensTest, APopupIsReusedUntilItClosesItself) {
  const Ref<PopNotes> first = popups->Open<PopNotes>();
  // Closing through the manager hides the popup and keeps it, so the next Open gives the same
  // instance without a second Init. Closing itself also recycles it, and the Open after that makes
  // a new one.
  popups->Close("PopNotes");
  EXPECT_EQ(popups->FindActive<PopNotes>(), nullptr);
  EXPECT_EQ(popups->Open<PopNotes>(), first);
  first->Close();
  // Read before the step, while the recycled popup still exists.
  EXPECT_EQ(first->steps, "init open refresh closed open refresh closed recycled ");

  EXPECT_EQ(popups->Open<PopNotes>()->steps, "init open refresh ");
  Step();
  EXPECT_FALSE(first);
  EXPECT_THAT(Layers(), ElementsAre("popMask", "PopNotes"));
}

TEST_F(ScreensTest, TheMaskStaysUnderTheTopPopup) {
  popups->Open<PopNotes>();
  popups->Open<PopNotes>("Clear");
  EXPECT_THAT(Layers(), ElementsAre("PopNotes", "popMask", "Clear"));
  // Clear asks for no mask, yet the mask stays active below it and only turns transparent.
  EXPECT_EQ(mask->alpha, 0);

  // Opening a popup that is already open brings it to the top, and the mask moves with it.
  popups->Open<PopNotes>();
  EXPECT_THAT(Layers(), ElementsAre("Clear", "popMask", "PopNotes"));
  EXPECT_THAT(popups->OpenPopNames(), ElementsAre("Clear", "PopNotes"));
  EXPECT_EQ(mask->alpha, 1);

  popups->Recycle("PopNotes");
  Step();
  EXPECT_THAT(Layers(), ElementsAre("popMask", "Clear"));

  popups->CloseAll();
  EXPECT_THAT(Layers(), ElementsAre());
  EXPECT_FALSE(popups->HasPop());
  EXPECT_EQ(mask->alpha, 1);
}

TEST_F(ScreensTest, WhatCannotBeOpenedIsReportedAndLeavesNothing) {
  EXPECT_EQ(popups->Open<PopNotes>("Missing"), nullptr);
  // Loads, but lacks the component that the manager needs; the same goes for Clear as a window.
  // The checks at the end show that neither leaves a node behind.
  EXPECT_EQ(popups->Open<PopNotes>("Home"), nullptr);
  WindowMgr::Instance()->Init();
  EXPECT_EQ(WindowMgr::Instance()->Open("Clear"), nullptr);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("加载资源失败 abName=UI , resName=Missing",
                          HasSubstr("未包含PopBase组件"), HasSubstr("未包含WindowBase组件")));
  popups->Close("Missing");
  EXPECT_TRUE(Logged("不存在可关闭弹窗：Missing"));
  Step();
  EXPECT_THAT(Layers(), ElementsAre());
  EXPECT_THAT(root->m_WindowContent->Children(), ElementsAre());
}

TEST_F(ScreensTest, WindowsOpenOnlyBetweenInitAndClear) {
  WindowMgr* windows = WindowMgr::Instance();
  // WindowMgr refuses to open before Init, and again after Clear.
  EXPECT_EQ(windows->Open("Home"), nullptr);
  windows->Init();
  const Ref<PlainWindow> home = windows->Open<PlainWindow>("Home");
  // A closed window is only made inactive, and opening it again gives the same instance.
  windows->Close("Home");
  EXPECT_FALSE(home->ActiveSelf());
  EXPECT_EQ(windows->Open<PlainWindow>("Home"), home);
  EXPECT_TRUE(home->ActiveSelf());

  windows->Clear();
  Step();
  EXPECT_FALSE(home);
  EXPECT_EQ(windows->Open("Home"), nullptr);
}

}  // namespace
