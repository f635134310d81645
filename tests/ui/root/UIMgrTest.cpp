/*
 * Tests the UI root: how it adapts to screen shapes, the toast message and the curtain.
 * BuildUiRoot supplies the root, and the screen size has to be set before Restart for the engine
 * to start with it.
 */
#include "engine/widgets/CanvasGroup.h"
#include "tests/ui/UiTest.h"
#include "tests/ui/root/UiRoot.h"

namespace {

using UIMgrTest = UiTest;

TEST_F(UIMgrTest, AdaptsToTheScreen) {
  struct Case {
    Vec2 screen;
    bool isPad, isNotch;
    float cameraSize;
    CanvasMatch match;
  };
  // The camera size is 3.2 times height over width but no less than 5.6: 3.2 * 2340 / 1080 =
  // 6.9333, while 1000 by 1700 would give 5.44 and gets 5.6.
  for (const Case& each : {Case{{1080, 1920}, false, false, 5.6889f, CanvasMatch::Height},
                           Case{{1080, 2340}, false, true, 6.9333f, CanvasMatch::Width},
                           Case{{1000, 2000}, false, true, 6.4f, CanvasMatch::Width},
                           Case{{1000, 1700}, true, false, 5.6f, CanvasMatch::Height},
                           Case{{1536, 2048}, true, false, 5.6f, CanvasMatch::Height}}) {
    SCOPED_TRACE(each.screen.y);
    settings.screenSize = each.screen;
    Restart();
    UIMgr* root = BuildUiRoot();
    root->Init();
    EXPECT_EQ(UIMgr::IsPad(), each.isPad);
    EXPECT_EQ(UIMgr::IsNotch(), each.isNotch);
    EXPECT_NEAR(root->mRootCanvas()->EventCamera()->orthographicSize, each.cameraSize, 1e-3);
    EXPECT_EQ(root->mRootCanvas()->match, each.match);

    // However often it is enabled, an offseter moves its node once, and only for a notch.
    Node* bar = Build("RtAnchorOffseter: [0, -60]");
    bar->SetActive(false);
    bar->SetActive(true);
    EXPECT_EQ(bar->rect.anchoredPosition.y, each.isNotch ? -60 : 0);
  }
}

TEST_F(UIMgrTest, TheToastGrowsWithItsTextAndANewOneStartsAfresh) {
  // Without a root, the message must be dropped quietly.
  UIMgr::ShowMessageCenter("there is no root yet", 1);
  const UIFloatText* toast = BuildUiRoot()->uiFloatText;
  // A reference, so that later checks read the current value.
  const float& alpha = toast->node()->Get<CanvasGroup>()->alpha;
  UIMgr::ShowMessageCenter("", 2);
  Step(2);
  EXPECT_EQ(alpha, 0);

  UIMgr::ShowMessageCenter("one", 1.5f);
  RunFor(1.5f);
  const float line = toast->m_Text->Size().y;
  EXPECT_GT(line, 0);
  // The height is 40 plus one and a half lines.
  EXPECT_FLOAT_EQ(toast->Size().y, 40 + line * 1.5f);

  UIMgr::ShowMessageCenter("two\nlines", 1.5f);
  // Were the first toast's fade still running, the alpha would no longer be 1 here.
  RunFor(0.9f);
  EXPECT_EQ(alpha, 1);
  EXPECT_GT(toast->Size().y, 40 + line * 2.5f);
}

TEST_F(UIMgrTest, TheCurtainRunsItsActionOnceItIsDown) {
  UIMgr* root = BuildUiRoot();
  root->Init();
  const float& y = root->transitionImg->rect.anchoredPosition.y;
  float yAtAction = 0;
  // Records the position at the moment of the call, which shows that the action waits for the
  // curtain to arrive at -642.
  root->PlayTrans([&] { yAtAction = y; });
  RunFor(1.1f);
  EXPECT_EQ(yAtAction, -642);
  root->HideTrans();
  RunFor(1.1f);
  EXPECT_EQ(y, 642);
}

}  // namespace
