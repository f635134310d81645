/*
 * Tests popup boxes: their stack, their drawing order, the back key and their closing animations.
 * ClaimBox is a minimal box shown from a resource that the fixture writes, and Home counts the
 * back presses that no box takes. A closing box leaves the stack at once but stays active until
 * its animation ends, so many checks come in pairs around a RunFor.
 */
#include "tests/ui/UiTest.h"
#include "ui/boxes/BaseBox.h"
#include "ui/boxes/BaseScenes.h"
#include "ui/boxes/WaitingBox.h"

using testing::ElementsAre;

class ClaimBox : public BaseBox {
 public:
  static ClaimBox* Setup() { return ShowInstance<ClaimBox>("Claim"); }

  void Claim() {
    ++claims;
    Close();
  }

  int claims = 0;

  SCENE_METHODS(Claim);

 private:
  void ActionDoOff() override { ShrinkPanel(); }
};
REGISTER_COMPONENT(ClaimBox);

namespace {

class Home : public BaseScenes {
 public:
  void OnBaseBack() override { ++baseBacks; }

  int baseBacks = 0;
};

class BoxesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Has to exist before a box is shown. The closing time of 0.5 is why the tests run for 0.6
    // seconds to see a box gone.
    WriteResource("Claim.yaml", R"(
Canvas: {}
BackObj: {isPopup: true, timeAnimClose: 0.5}
ClaimBox: {}
children:
  - {name: mainPanel, children: [{name: claim, size: 300, Image: {}, UIButton: Claim}]}
)");
    home = Node::Create("home")->Add<Home>();
  }

  // Builds a second box from the same resource without going through Setup. Its own name tells the
  // two apart in the list of open boxes.
  static ClaimBox* ShowAnother() { return Build("{name: Upper, base: Claim}")->Get<ClaimBox>(); }
  static int OrderOf(const BaseBox* box) { return box->node()->Get<Canvas>()->sortingOrder; }

  void PressBack() {
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyUp(Key::Escape);
    Step(2);
  }

  Home* home;
};

TEST_F(BoxesTest, TheBackKeyClosesFromTheTopEvenWhilePaused) {
  // With time stopped, opening and closing must still play.
  Time::SetScale(0);
  const ClaimBox* lower = ClaimBox::Setup();
  const ClaimBox* upper = ShowAnother();
  RunFor(0.6f);
  EXPECT_EQ(upper->mainPanel->LocalScale(), Vec2(1));
  EXPECT_EQ(OrderOf(lower), 20);
  EXPECT_EQ(OrderOf(upper), 21);

  PressBack();
  EXPECT_THAT(BaseScenes::OpenBoxNames(), ElementsAre("Claim"));
  EXPECT_TRUE(upper->ActiveSelf());
  RunFor(0.6f);
  EXPECT_FALSE(upper->ActiveSelf());

  // A box that refuses the back key also keeps it from Home, whose count is still 0 further down.
  lower->backObj->allowBack = false;
  PressBack();
  EXPECT_FALSE(lower->IsClosing());
  lower->backObj->allowBack = true;
  PressBack();
  EXPECT_EQ(home->baseBacks, 0);
  // The lower box is still shrinking here but no longer on the stack, so this press goes to Home.
  PressBack();
  EXPECT_EQ(home->baseBacks, 1);
}

TEST_F(BoxesTest, ADoubleTapClaimsOnceAndReachesNothingBehind) {
  int tapsBehind = 0;
  Button* behind = BuildOnCanvas("{fill: true, Image: {}, Button: {}}")->Get<Button>();
  behind->onClick.AddListener(behind, [&] { ++tapsBehind; });
  // The count runs on from 1 to 2 because Setup shows the same box again rather than a new one.
  for (const int claims : {1, 2}) {
    const ClaimBox* box = ClaimBox::Setup();
    RunFor(0.6f);
    Tap(box->mainPanel);
    // Arrives while the box is closing. It must neither claim again nor fall through to the button
    // behind.
    Tap(box->mainPanel);
    EXPECT_EQ(box->claims, claims);
    RunFor(0.6f);
  }
  EXPECT_EQ(tapsBehind, 0);
}

TEST_F(BoxesTest, ABoxTakesOnlyItselfOffTheStack) {
  ClaimBox* lower = ClaimBox::Setup();
  ClaimBox* upper = ShowAnother();
  lower->Close();
  // Closing a box that is already closing must not take another one off the stack.
  lower->Close();
  RunFor(0.6f);
  EXPECT_THAT(BaseScenes::OpenBoxNames(), ElementsAre("Upper"));
  // The remaining box moves down to the first order, 20.
  EXPECT_EQ(OrderOf(upper), 20);

  upper->DestroyBox();
  Step();
  EXPECT_THAT(BaseScenes::OpenBoxNames(), ElementsAre());
}

TEST_F(BoxesTest, ShownAgainWhileClosingItStays) {
  ClaimBox* box = ClaimBox::Setup();
  box->Close();
  RunFor(0.3f);
  EXPECT_EQ(ClaimBox::Setup(), box);
  // Long enough for the interrupted closing to have hidden the box, had it not been cancelled.
  RunFor(1);
  EXPECT_THAT(BaseScenes::OpenBoxNames(), ElementsAre("Claim"));
  EXPECT_EQ(box->mainPanel->LocalScale(), Vec2(1));
}

TEST_F(BoxesTest, AnEntryPlaysItsClipsAndAnswersItsCloseButton) {
  Node* box = Build(R"(
Canvas: {}
BackObj: {popUpShow: in, popUpHide: out, timeAnimClose: 0.25}
Animator: {clips: {in: {closeBtn.scale: {0: 1, 0.1: 2}}, out: {closeBtn.scale: {0: 2, 0.25: 0}}}}
children: [{name: closeBtn, size: 100, Image: {}, Button: {}}]
)");
  RunFor(0.2f);
  EXPECT_EQ(box->Find("closeBtn")->LocalScale(), Vec2(2));
  EXPECT_EQ(box->Get<BackObj>()->getHideLenght(), 0.25f);
  // The close button sits at the centre of the box, so a touch on the box's origin lands on it.
  Tap(box);
  RunFor(0.15f);
  EXPECT_LT(box->Find("closeBtn")->LocalScale().x, 1);
  RunFor(0.15f);
  EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(BoxesTest, ATimedWaitRunsItsActionUnlessItIsHiddenFirst) {
  BuildOnCanvas(
      "{WaitingBox: {}, children: [{name: icon, Image: {}}, {name: background, Image: {}}]}");
  WaitingBox* overlay = WaitingBox::Setup();
  int timeOuts = 0;
  const auto count = [&](const auto&) { ++timeOuts; };
  overlay->ShowWaiting(2, count);
  overlay->HideWaiting();
  RunFor(1);
  overlay->ShowWaiting(2, count);
  // By now 2.9 seconds have passed since the first wait began, so a timer left over from it would
  // have fired and shown up in the count.
  RunFor(1.9f);
  EXPECT_EQ(timeOuts, 0);
  RunFor(0.2f);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(overlay->ActiveSelf());
}

}  // namespace
