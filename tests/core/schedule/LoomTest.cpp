/*
 * Checks the hand-over between worker threads and the main thread. Work queued for the main thread
 * runs as the test steps frames, so results are awaited with RunUntil or by counting steps.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "core/schedule/Loom.h"
#include "tests/support/EngineTest.h"

namespace {

using W_SDK::Loom;
using namespace std::chrono_literals;
using LoomTest = EngineTest;

TEST_F(LoomTest, AWorkerHandsItsResultToTheMainThread) {
  int result = 0;
  const auto take = [&, mainThread = std::this_thread::get_id()](const std::any& param) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    result = std::any_cast<int>(param);
  };
  Loom::RunAsync([&] { Loom::QueueOnMainThread(take, 42); });
  EXPECT_TRUE(RunUntil([&] { return result == 42; }));
}

TEST_F(LoomTest, KeepsOrderAndDelaysAndSurvivesAThrow) {
  std::string notes;
  Loom::QueueOnMainThread([&](const std::any&) { notes += 'd'; }, {}, 0.5f);
  Loom::QueueOnMainThread([&] {
    // Queued while the queue is being run, n waits for the next frame. The throw after it is
    // reported and does not keep a from running.
    Loom::QueueOnMainThread([&] { notes += 'n'; });
    throw std::runtime_error("boom");
  });
  Loom::QueueOnMainThread([&] { notes += 'a'; });
  Step();
  EXPECT_EQ(notes, "a");
  Step(28);
  EXPECT_EQ(notes, "an");
  Step(2);
  EXPECT_EQ(notes, "and");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom"));
}

TEST_F(LoomTest, TheNinthJobWaitsForASlotAndQuittingWaitsForTheJobs) {
  std::latch gate(1);
  // These jobs occupy the slots until the latch opens, so the next job can start only after that.
  for (int i = 0; i < Loom::maxThreads; ++i) {
    Loom::RunAsync([&] {
      gate.wait();
      throw std::runtime_error("swallowed");
    });
  }
  // Declared after the latch, so it is joined before the latch is destroyed.
  const std::jthread opener([&] {
    std::this_thread::sleep_for(150ms);
    gate.count_down();
  });
  std::atomic<bool> done = false;
  Loom::RunAsync([&] {
    EXPECT_TRUE(gate.try_wait());
    // Keeps the job busy while Quit is called, so done is set in time only if Quit waits.
    std::this_thread::sleep_for(50ms);
    done = true;
  });
  Quit();
  EXPECT_TRUE(done);
}

}  // namespace
