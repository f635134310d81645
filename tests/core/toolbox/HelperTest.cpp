/*
 * Checks the gameplay helpers: delayed and repeated actions, turning of directions and objects,
 * and small tools for lists and numbers. Some timed helpers run as routines on the level component
 * and others on a timer of their own, so stopping the routines does not affect them alike. The
 * fixture's run and stop actions count their calls while the test steps the frames.
 */
#include "core/toolbox/Helper.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Helper;

struct HelperTest : EngineTest {
  void SetUp() override {
    EngineTest::SetUp();
    level = Node::Create("level")->Add<Component>();
  }

  Ref<Component> level;
  int runs = 0, stops = 0;
  const Action run = [this] { ++runs; };
  const Action stop = [this] { ++stops; };
};

TEST_F(HelperTest, DelaysWaitForALaterFrameAndHoldDuringAPause) {
  level->StartRoutine(StartAction(run, 0));
  EXPECT_EQ(runs, 0);
  Step();
  level->StartRoutine(StartAction(run, 0.5f));
  StartActionNotUseCorutines(level, run, 0.5f);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(runs, 1);
  Time::SetScale(1);
  RunFor(0.6f);
  EXPECT_EQ(runs, 3);
}

TEST_F(HelperTest, TheTimerOutlastsStoppedRoutinesButNotItsLevel) {
  StartActionNotUseCorutines(level, run, 0.2f);
  StartActionNotUseCorutines(level, stop, 1);
  level->StopAllRoutines();
  RunFor(0.5f);
  // The second timer is due at 1 second, but its level goes at 0.5, so stop is not called.
  level->node()->Destroy();
  RunFor(1);
  EXPECT_EQ(std::pair(runs, stops), std::pair(1, 0));
}

TEST_F(HelperTest, AConditionIsTestedOnceAFrameUntilItHolds) {
  int tests = 0;
  // The condition counts its own tests and holds at the third, so the other seven frames must
  // leave it alone.
  level->StartRoutine(StartAction(run, [&] { return ++tests == 3; }));
  Step(10);
  EXPECT_EQ(std::pair(tests, runs), std::pair(3, 1));
}

TEST_F(HelperTest, RepeatsUntilTheStop) {
  level->StartRoutine(StartThread(run, 1.5f, stop));
  level->StartRoutine(StartThread(run, 1.02f, nullptr));
  RunFor(2);
  // The 24 runs are those of both routines together. The one stop belongs to the first, as the
  // second has no stop action.
  EXPECT_EQ(std::pair(runs, stops), std::pair(24, 1));

  // This form keeps running at scale 0. From 24 it takes three more runs until its condition holds
  // at 27.
  Time::SetScale(0);
  level->StartRoutine(StartThread(
      run, [&] { return runs == 27; }, stop, 0.1f));
  RunFor(1);
  EXPECT_EQ(std::pair(runs, stops), std::pair(27, 2));
}

TEST_F(HelperTest, TurnsADirectionClockwise) {
  const Vec2 down(0, -1);
  for (int angle = -45; angle <= 405; ++angle) {
    const Vec2 turned = GetDirectionFromAngle_2(down, angle, {3, 4});
    // The sign of the angle is ignored, so -45 turns clockwise just as 45 does, and 405 comes
    // round to the same direction.
    EXPECT_LT(glm::distance(turned, Rotated(down, -std::abs(angle))), 1e-4f) << angle;
  }
  EXPECT_EQ(GetDirectionFromAngle_2({0, -2}, 0), Vec2(0, -2));
  EXPECT_EQ(GetDirectionFromAngle(down, 135), -GetDirectionFromAngle_2(down, 135));
}

TEST_F(HelperTest, TurnsAnObjectTheShorterWay) {
  Step();
  LookAtToDirection({1, 0}, level, 500);
  EXPECT_NEAR(level->Angle(), 90, 1e-3);
  level->SetPosition({2, 0});
  LookAtToPositionAngleDetal({0, 0}, level, 40, 30);  // Half of the way to 310.
  // The origin lies at 270, and 40 more makes 310. From 90 the shorter way there is 140 degrees
  // downwards, and half of that ends at 20.
  EXPECT_NEAR(level->Angle(), 20, 1e-2);

  level->StartRoutine(DOLocalRotateQuaternion(300, 5, level, stop));
  RunFor(2);
  EXPECT_NEAR(level->Angle(), 307.5, 0.5);
  EXPECT_EQ(stops, 1);
  // True means that the angle grows: 350 to 10 is 20 degrees upwards through 360. At exactly half
  // a turn both ways are equal, and the answer is true.
  EXPECT_TRUE(GetRotateDirection(350, 10) && GetRotateDirection(180, 0));
  EXPECT_FALSE(GetRotateDirection(10, 350));
}

TEST_F(HelperTest, ShufflesSortsAndCuts) {
  const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> list = sorted, none;
  EXPECT_NE(DisruptiveList(list), sorted);
  EXPECT_EQ(SelectionSortList(list, std::minus()), sorted);
  EXPECT_TRUE(SelectionSortList(DisruptiveList(none), std::minus()).empty());
  EXPECT_EQ(DecimalRounding(12.3496f, 2), 12.34f);
  // Digits are cut towards zero, not rounded; rounding would give -1.24.
  EXPECT_EQ(DecimalRounding(-1.239f, 2), -1.23f);
  // Comparing with 0 would not notice a negative zero, so the sign bit is tested.
  EXPECT_FALSE(std::signbit(DecimalRounding(-0.001f, 2)));
}

}  // namespace
