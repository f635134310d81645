/*
 * Builds the waits that a routine can await, and resumes the routine once its present wait is
 * over.
 */
#include "engine/motion/Routine.h"

#include "engine/base/Time.h"
#include "engine/motion/Scheduler.h"

namespace {

// Sixty sixtieths must make a second, whatever the rounding.
constexpr double kSlack = 1e-6;

Wait OnClock(double (*clock)(), float seconds) {
  return Wait([clock, end = clock() + seconds - kSlack] { return clock() >= end; });
}

}  // namespace

bool Routine::Advance() {
  std::function<bool()>& isWaitOver = handle_.promise().isWaitOver;
  if (isWaitOver && !isWaitOver()) return false;
  // Cleared before resuming, because the routine stores its next wait here while it runs; clearing
  // afterwards would lose it.
  isWaitOver = nullptr;
  handle_.resume();
  return handle_.done();
}

Wait NextFrame() {
  return Wait([] { return true; });
}

Wait EndOfFrame() {
  // The mark decides which step resumes the task; the wait returned below is over at the first
  // test.
  Scheduler::ResumeCurrentAtEndOfFrame();
  return NextFrame();
}

Wait Seconds(float seconds) { return OnClock(Time::Now, seconds); }
Wait RealSeconds(float seconds) { return OnClock(Time::RealtimeSinceStartup, seconds); }
Wait Until(std::function<bool()> condition) { return Wait(std::move(condition), true); }
