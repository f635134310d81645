/*
 * Runs coroutines on a component and checks on which frame each wait ends, and what ends a routine
 * early. The routines append words to the runner's notes, so the text shows both what ran and in
 * which order. Timers started with After and Every are checked beside them, because they follow
 * other rules when the component is deactivated.
 */
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

namespace {

struct Runner : Component {
  // The word is taken by value, since a coroutine keeps its own copy of such a parameter across
  // the wait, where a reference could dangle.
  Routine Note(std::string word, float seconds) {
    co_await Seconds(seconds);
    notes += word;
  }
  Routine Relay() {
    notes += "a";
    co_await Until([] { return true; });
    co_await EndOfFrame();
    notes += "b";
    co_await Note("c", 1);
    notes += "d";
  }
  Routine NoteInRealTime() {
    co_await RealSeconds(1);
    notes += "real";
  }
  Routine Trip() {
    co_await NextFrame();
    throw std::runtime_error("tripped");
  }
  Routine WaitForTrip() {
    co_await Trip();
    notes += "survived";
  }
  // `local` dies with the routine.
  Routine Vanish([[maybe_unused]] std::shared_ptr<void> local, void (*vanish)(Runner*)) {
    co_await NextFrame();
    vanish(this);
    // The loop never finishes by itself, so the local is freed only when the owner's end destroys
    // the suspended routine.
    for (;;) co_await Note("ghost", 0);
  }

  std::string notes;
};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    runner = Node::Create("runner")->Add<Runner>();
  }
  Ref<Runner> runner;
};

TEST_F(RoutineTest, WaitsEndOnTheirFrameAndRoutinesNest) {
  const Subscription relay = runner->StartRoutine(runner->Relay());
  EXPECT_EQ(runner->notes, "a");
  // The first part runs inside StartRoutine. The one-second wait begins at the end of the first
  // frame, so it is still pending after 60 frames and ends on the 61st.
  Step(60);
  EXPECT_EQ(runner->notes, "ab");
  Step();
  EXPECT_EQ(runner->notes, "abcd");
  EXPECT_FALSE(relay.IsActive());
}

TEST_F(RoutineTest, TheTimeScaleHoldsBackGameTimeOnly) {
  runner->StartRoutine(runner->Note("game", 1));
  runner->StartRoutine(runner->NoteInRealTime());
  Time::SetScale(0);
  RunFor(2);
  EXPECT_EQ(runner->notes, "real");
  Time::SetScale(2);
  // At double speed, half a real second completes the game second.
  RunFor(0.5f);
  EXPECT_EQ(runner->notes, "realgame");
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesButNotTimers) {
  int ticks = 0;
  runner->StartRoutine(runner->Note("routine", 0.5f));
  runner->After(0.5f, [&] { runner->notes += "timer"; });
  runner->After(0.5f, [&] { runner->notes += "disposed"; }).Dispose();
  // The period is 6.6 frames. Rounding each one up to 7 would give 94 ticks in 660 frames, not
  // 100.
  runner->Every(0.11f, [&] { ++ticks; });
  runner->SetActive(false);
  RunFor(11);
  EXPECT_EQ(runner->notes, "timer");
  EXPECT_EQ(ticks, 100);  // A period that is no whole number of frames does not drift.

  runner->node()->Destroy();
  RunFor(1);
  EXPECT_EQ(ticks, 100);
}

TEST_F(RoutineTest, AnExceptionEndsItsRoutineAndTheCallerButNoOther) {
  runner->StartRoutine(runner->WaitForTrip());
  runner->StartRoutine(runner->Note("other", 0));
  Step(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("tripped"));
  EXPECT_EQ(runner->notes, "other");
}

TEST_F(RoutineTest, ARoutineMayEndItsOwnerWhichOutlivesItsLocals) {
  for (const auto vanish :
       {+[](Runner* r) { r->node()->Destroy(); }, +[](Runner* r) { r->Remove(); }}) {
    runner = Node::Create("runner")->Add<Runner>();
    std::string outcome = "still running";
    // Used as the deleter of a shared pointer, which calls it even for null. It therefore records
    // whether the owner still existed when the routine's locals were destroyed.
    const auto onEnd = [&](void*) { outcome = runner ? "owner alive" : "owner gone"; };
    runner->StartRoutine(runner->Vanish({nullptr, onEnd}, vanish));
    Step(3);
    EXPECT_FALSE(runner);
    EXPECT_EQ(outcome, "owner alive");
  }
}

}  // namespace
