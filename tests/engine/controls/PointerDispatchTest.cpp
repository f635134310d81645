/*
 * Feeds finger presses, moves and lifts to the pointer dispatch and checks which events and clicks
 * reach the nodes. CountClicks adds a button that raises the fixture's counter, while Listen
 * attaches a relay whose events Heard returns in order, as one string, starting after the previous
 * call. Down, Move and Up take a finger's number, so a test can interleave several fingers.
 */
#include "engine/controls/PointerDispatch.h"
#include "engine/controls/Toggle.h"
#include "engine/widgets/CanvasGroup.h"
#include "tests/support/TouchTest.h"

namespace {

constexpr Vec2 kSpot(300, 300);
constexpr Vec2 kFarAway(600, 900);

class PointerDispatchTest : public TouchTest {
 protected:
  Button* CountClicks(Node* node) {
    auto* button = node->Add<Button>();
    // Every button made here raises the same counter, so a test with two buttons checks their sum.
    button->onClick.AddListener(node, [this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(PointerDispatchTest, AWobbleIsATapAndMoreIsADrag) {
  PointerRelay* relay = Listen(Box("thing", kSpot));
  std::vector<Vec2> steps;
  relay->drag.AddListener(relay, [&] { steps.push_back(Input::PointerPosition()); });

  // 9 pixels from the press is still a tap, while the 11 pixels below make a drag, which gets no
  // click.
  Down(0, kSpot), Move(0, {309, 300}), Up(0);
  EXPECT_EQ(Heard(), "enter down up click exit");

  Down(0, {10, 10});  // The press stays here, yet the drag reads its own finger.
  Down(1, kSpot), Move(1, {311, 300}), Step(3), Move(1, kFarAway), Up(1);
  EXPECT_EQ(Heard(), "enter down begin exit up end");
  // The three steps at rest add no entry, since a drag is reported only when its finger moves.
  EXPECT_EQ(steps, (std::vector<Vec2>{{311, 300}, kFarAway}));
}

TEST_F(PointerDispatchTest, SceneryLetsTouchesThroughUnlessItBlocks) {
  CountClicks(Box("button", kSpot));
  Node* cover = Box("cover", kSpot);
  Tap(kSpot);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(PointerDispatch::TouchedAt(kFarAway), nullptr);

  // A blocking cover takes the touch even though it has no button, so the click is lost rather
  // than passed down.
  cover->Get<Image>()->blocks = true;
  Tap(kSpot);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(PointerDispatch::TouchedAt(kSpot), cover);
}

TEST_F(PointerDispatchTest, NoClickWhenCancelledLeftDisarmedOrDraggingAParent) {
  Node* panel = Box("panel", kSpot, 400);
  Button* button = CountClicks(Box("button", kSpot, 100, panel));
  button->pressedScale = 0.5f;

  // Three presses that must not click follow: one cancelled, one lifted elsewhere and one under a
  // group that is not interactable.
  Down(0, kSpot);
  EXPECT_EQ(button->LocalScale(), Vec2(0.5f));
  InputFeed::FingerCancel(0), Step();
  Down(0, kSpot), Move(0, kFarAway), Up(0);
  panel->Add<CanvasGroup>()->interactable = false;
  Tap(kSpot);
  panel->Get<CanvasGroup>()->interactable = true;
  // The panel listens only from here on, so that it can take over a drag begun on its button. The
  // button then springs back to full size at once, before the finger lifts. The panel hears no
  // down or up, because the press belonged to the button.
  Listen(panel);
  Down(0, kSpot), Move(0, {320, 300});
  EXPECT_EQ(button->LocalScale(), Vec2(1));
  Up(0);
  EXPECT_EQ(Heard(), "enter begin end exit");
  EXPECT_EQ(clicks, 0);

  // An ordinary tap still clicks, so none of the spoiled presses left the button stuck.
  Tap(kSpot);
  EXPECT_EQ(clicks, 1);
}

// A sock swings on its peg as soon as it is pressed, and a press held for a moment at its hem is
// lifted off it. The finger did not move, so that is still a tap on the sock.
TEST_F(PointerDispatchTest, AFingerThatStaysPutTapsWhatMovedFromUnderIt) {
  Node* sock = Box("sock", kSpot);
  CountClicks(sock);
  Node* popups = Node::Create("popups");
  popups->Add<Canvas>()->sortingOrder = 1;
  const struct {
    Vec2 lift;
    std::function<void()> upset;
    int clicks;
  } cases[] = {
      {kSpot, [] {}, 1},
      {{305, 300}, [] {}, 1},
      {kFarAway, [] {}, 0},
      {kSpot, [&] { Box("popup", kFarAway, 100, popups)->Get<Image>()->blocks = true; }, 1},
      {kSpot, [&] { Box("cover", kSpot, 100, popups)->Get<Image>()->blocks = true; }, 0},
      {kSpot, [&] { sock->SetActive(false); }, 0}};
  // The sock moves 200 pixels away during the press, so nothing of it is left under the finger.
  // The click still comes if the finger is lifted within a few pixels of the press, and a popup
  // elsewhere does not matter. A blocking cover at the finger or a hidden sock prevents it.
  for (const auto& [lift, upset, expected] : cases) {
    clicks = 0;
    sock->SetActive(true);
    sock->SetPosition(kSpot);
    Down(0, kSpot);
    sock->SetPosition(kSpot + Vec2(0, 200));
    upset();
    Move(0, lift), Step(4), Up(0);
    EXPECT_EQ(clicks, expected) << lift.x;
    // Walks a copy, so that destroying a child cannot disturb the list being looped over.
    for (Node* child : std::vector(popups->Children())) child->Destroy();
    Step();
  }
}

TEST_F(PointerDispatchTest, ADragEndsEvenIfItsTargetIsHiddenOrDisabled) {
  PointerRelay* relay = Listen(Box("thing", kSpot));
  // Reading Heard before the upset empties it, so the returned string holds only what came
  // afterwards.
  const auto dragWhile = [&](const std::function<void()>& upset) {
    Down(0, kSpot), Move(0, {320, 300});
    EXPECT_EQ(Heard(), "enter down begin");
    upset();
    Move(0, {330, 300}), Up(0);
    return Heard();
  };
  EXPECT_EQ(dragWhile([&] { relay->SetActive(false); }), "exit up end");
  relay->SetActive(true);
  EXPECT_EQ(dragWhile([&] { relay->SetEnabled(false); }), "end");
  relay->SetEnabled(true);
  // Comes last, since the relay is gone afterwards. A destroyed target hears nothing more, not
  // even the end.
  EXPECT_EQ(dragWhile([&] { relay->node()->Destroy(), Step(); }), "");
}

TEST_F(PointerDispatchTest, APinchNeitherClicksNorDragsAndEntersOnce) {
  Listen(Box("thing", kSpot, 200));
  // The second finger moves far beyond the distance of a tap, yet no begin follows while two
  // fingers are down. The exit waits for the last finger.
  Down(0, kSpot), Down(1, {340, 300}), Move(1, {380, 300}), Move(1, kFarAway), Up(1);
  EXPECT_EQ(Heard(), "enter down down up");
  Up(0);
  EXPECT_EQ(Heard(), "up exit");
}

TEST_F(PointerDispatchTest, TwoFingersThatStayPutBothClick) {
  CountClicks(Box("near", kSpot));
  CountClicks(Box("far", kFarAway));
  // These fingers press different nodes, so they are no pinch, and 3 pixels each way is still a
  // tap.
  Down(0, kSpot), Down(1, kFarAway), Move(1, kFarAway + 3.f), Up(0), Up(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerDispatchTest, AToggleShowsItsMarkAndReportsOnlyChanges) {
  auto* toggle = Box("toggle", kSpot)->Add<Toggle>();
  toggle->graphic = Box("mark", kSpot, 50, toggle->node())->Get<Image>();
  std::vector<bool> reports;
  toggle->onValueChanged.AddListener(toggle, [&](bool on) { reports.push_back(on); });
  Tap(kSpot);
  EXPECT_TRUE(toggle->graphic->Enabled());
  // The toggle is already on after the first tap, so this reports nothing and the list holds two
  // entries, not three.
  toggle->SetIsOn(true);
  Tap(kSpot);
  EXPECT_FALSE(toggle->graphic->Enabled());
  EXPECT_EQ(reports, (std::vector{true, false}));
}

}  // namespace
