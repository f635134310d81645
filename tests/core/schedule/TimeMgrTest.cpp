/*
 * Checks the countdown tasks of TimeMgr by stepping frames and counting the rings of Alarm
 * objects. Remove builds a fresh callback from the same object and method to find a task again.
 * The then hook lets an alarm add or remove tasks, or throw, while the manager is in the middle of
 * its pass.
 */
#include "core/schedule/TimeMgr.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Wendrel::Core;

struct Alarm : Object {
  void Ring() {
    ++rings;
    if (then) then();
  }
  void Snooze() {}
  TimeTaskCallback Callback() { return {this, &Alarm::Ring}; }

  int rings = 0;
  std::function<void()> then;
};

struct TimeMgrTest : EngineTest {
  void Add(Alarm& alarm, float delay, bool repeat = false) {
    TimeMgr::Instance()->AddTask(delay, repeat, alarm.Callback());
  }
  bool Remove(Alarm& alarm) { return TimeMgr::Instance()->RemoveTask(alarm.Callback()); }

  Alarm a, b, c;
};

TEST_F(TimeMgrTest, CountsDownInGameTime) {
  Add(a, 1);
  const auto repeating = std::make_shared<TimeTask>(1, b.Callback());
  TimeMgr::Instance()->AddTask(repeating);
  // Adding the same task again has no effect: in 0.9 + 2.3 = 3.2 seconds of game time it rings
  // three times, not six. The second spent at scale 0 does not count.
  TimeMgr::Instance()->AddTask(repeating);
  RunFor(0.9f);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(a.rings + b.rings, 0);
  Time::SetScale(1);
  RunFor(2.3f);
  EXPECT_EQ(a.rings, 1);
  EXPECT_EQ(b.rings, 3);
}

TEST_F(TimeMgrTest, RemovesOnlyTheFirstTaskOfThatMethodAndObject) {
  Add(a, 0);
  Add(a, 0);
  EXPECT_FALSE(Remove(b));
  // The object and the method must both match. This has the right object but another method.
  EXPECT_FALSE(TimeMgr::Instance()->RemoveTask({&a, &Alarm::Snooze}));
  EXPECT_TRUE(Remove(a));
  Step();
  EXPECT_EQ(a.rings, 1);
}

TEST_F(TimeMgrTest, RemovalsByACallbackLoseAndSkipNoOtherTask) {
  Add(a, 0, true);
  Add(b, 0);
  Add(c, 0, true);
  // Here a has already rung this frame, and b is still found although it is the one ringing. Its
  // removal must not make the pass step over c.
  b.then = [&] { EXPECT_TRUE(Remove(a) && Remove(b)); };
  Step(2);
  EXPECT_EQ(std::tie(a.rings, b.rings, c.rings), std::tuple(1, 1, 2));

  // The repeating c is still listed ahead of the new tasks, so it rings once more before a clears
  // the list, and b does not ring again.
  a.then = [&] { TimeMgr::Instance()->RemoveAll(); };
  Add(a, 0);
  Add(b, 0);
  Step(2);
  EXPECT_EQ(std::tie(a.rings, b.rings, c.rings), std::tuple(2, 1, 3));
}

TEST_F(TimeMgrTest, AnAddedTaskBeginsInTheSameFrameButCannotHoldItForEver) {
  a.then = [&] { Add(b, 0); };
  // Each ring of b adds another b without delay. Running every added task within the same frame
  // would never end.
  b.then = a.then;
  Add(a, 0);
  Step();
  EXPECT_EQ(b.rings, 1);
  Step();
  EXPECT_GT(b.rings, 1);
}

TEST_F(TimeMgrTest, AThrowingOneShotFiresOnceAndDelaysNoOther) {
  a.then = [] { throw std::runtime_error("boom"); };
  Add(a, 0);
  Add(b, 0);
  Step();
  EXPECT_EQ(b.rings, 1);
  Step(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom"));
}

TEST_F(TimeMgrTest, ATaskEndsWithItsObject) {
  auto gone = std::make_unique<Alarm>();
  const auto task = std::make_shared<TimeTask>(0, gone->Callback());
  TimeMgr::Instance()->AddTask(task);
  gone.reset();
  Step();
  // The manager held the other reference, so a count of 1 shows that it let go of the task.
  EXPECT_EQ(task.use_count(), 1);
}

}  // namespace
