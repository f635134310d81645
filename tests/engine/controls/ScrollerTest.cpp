/*
 * Scrolls a list by finger, wheel and animation and checks where it comes to rest. Positions count
 * rows, and a row is 500 / 5 = 100 pixels high, so pulling by 200 pixels moves the list 2 rows.
 */
#include "engine/controls/Scroller.h"
#include "tests/support/TouchTest.h"

namespace {

constexpr Vec2 kMiddle(360, 640);

// A viewport of 500 pixels that holds 5 of its 50 rows.
class ScrollerTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    scroller = Box("list", kMiddle, 500)->Add<Scroller>();
    scroller->totalCount = 50;
    scroller->scrollSensitivity = 5;
    scroller->onValueChanged.AddListener(scroller, [this](float) { ++reports; });
  }

  // Leaves the finger down, so that the caller decides whether to hold, lift or fling.
  void PullUp(float pixels) {
    Down(0, kMiddle);
    for (int frame = 1; frame <= 10; ++frame) Move(0, kMiddle + Vec2(0, pixels * frame / 10));
  }
  float RestingPosition() {
    RunFor(3);
    // Counting starts afresh after three seconds of settling, so any report in the next second
    // means that the list has not stopped.
    reports = 0;
    RunFor(1);
    EXPECT_EQ(reports, 0) << "it still moves";
    return scroller->ScrollPosition();
  }

  Scroller* scroller = nullptr;
  int reports = 0;
};

TEST_F(ScrollerTest, FollowsTheFingerAndCoastsOnlyWhenFlung) {
  // Holding still before the lift uses up the speed, so the list stays at 2. Without the pause,
  // the next pull goes from 2 to 4 and coasts on past 6.
  PullUp(200), RunFor(0.5f), Up(0);
  EXPECT_NEAR(RestingPosition(), 2, 0.01);
  PullUp(200), Up(0);
  EXPECT_GT(RestingPosition(), 6);

  PullUp(200), Up(0), Step(5), Tap(kMiddle);
  const float caught = scroller->ScrollPosition();
  EXPECT_EQ(RestingPosition(), caught);
}

TEST_F(ScrollerTest, StretchesAtTheEndsAndSpringsBack) {
  // The finger pulls 4 rows past the start, but the list gives way by only about one.
  PullUp(-400);
  EXPECT_THAT(scroller->ScrollPosition(), testing::AllOf(testing::Lt(-0.5), testing::Gt(-1.5)));
  Up(0);
  EXPECT_EQ(RestingPosition(), 0);

  scroller->SetScrollPosition(45);
  PullUp(300), Up(0);
  EXPECT_EQ(RestingPosition(), 49);

  scroller->movementType = MovementType::Clamped;
  // Read with the finger still down, since a stretch would have sprung back after the lift.
  PullUp(300);
  EXPECT_EQ(scroller->ScrollPosition(), 49);
}

TEST_F(ScrollerTest, WheelNotchesAddUpAndSnappingRounds) {
  EXPECT_TRUE(InputFeed::Scroll(kMiddle, -1));
  EXPECT_TRUE(InputFeed::Scroll(kMiddle, -1.25f));
  EXPECT_FLOAT_EQ(RestingPosition(), 2.25f);
  scroller->snap = true;
  EXPECT_EQ(RestingPosition(), 2);

  EXPECT_FALSE(InputFeed::Scroll({10, 10}, -1));
  scroller->draggable = false;
  EXPECT_FALSE(InputFeed::Scroll(kMiddle, -1));
}

TEST_F(ScrollerTest, AnAnimationCompletesWhilePausedUnlessItIsOverruled) {
  Time::SetScale(0);
  int completions = 0;
  scroller->ScrollTo(20, 0.5f, Ease::OutCubic, [&] { ++completions; });
  EXPECT_EQ(RestingPosition(), 20);
  scroller->ScrollTo(30, 0.5f, Ease::OutCubic, [&] { ++completions; });
  Step(5);
  // Setting the position drops the running animation along with its completion call, so only the
  // first one counts.
  scroller->SetScrollPosition(3);
  EXPECT_EQ(RestingPosition(), 3);
  EXPECT_EQ(completions, 1);
}

}  // namespace
