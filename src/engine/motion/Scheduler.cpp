/*
 * Keeps routines and timers as tasks in one shared list and advances the live ones that are due. A
 * new task runs at once up to its first wait; after that Step takes it in later frames, or
 * StepEndOfFrame if it awaited the end of the frame. Stopping only clears `active`, and FreeEnded
 * drops the task later, so a routine can be stopped while it runs.
 */
#include "engine/motion/Scheduler.h"

#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/base/Time.h"

namespace {

struct Task : Subscription::State {
  Task(const Object* itsOwner, Routine itsRoutine, bool timer)
      : owner(itsOwner), routine(std::move(itsRoutine)), isTimer(timer) {}

  bool IsLive() const { return active && owner; }

  Ref<const Object> owner;
  Routine routine;
  bool isTimer;
  bool atEndOfFrame = false;
  int64_t lastFrame = 0;
};

struct Tasks {
  std::vector<std::shared_ptr<Task>> all;
  Task* current = nullptr;
};

void Advance(Task& task) {
  // Runs nest, since a routine may start another. The outer task is put back so that its next
  // EndOfFrame marks the right one.
  Task* outer = std::exchange(RunState<Tasks>().current, &task);
  task.lastFrame = Time::FrameCount();
  // Reset before the run, which may set it again by awaiting EndOfFrame.
  task.atEndOfFrame = false;
  // Stays true if the routine throws, which counts as its end.
  bool ended = true;
  Debug::Guarded([&] { ended = task.routine.Advance(); });
  if (ended) task.active = false;
  RunState<Tasks>().current = outer;
}

Subscription Add(const Object* owner, Routine routine, bool isTimer) {
  const auto task = std::make_shared<Task>(owner, std::move(routine), isTimer);
  RunState<Tasks>().all.push_back(task);
  Advance(*task);
  return Subscription(task);
}

void AdvanceThose(bool (*isDue)(const Task&)) {
  auto& tasks = RunState<Tasks>().all;
  // By index, because a routine may start another and make the vector reallocate.
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->IsLive() && isDue(*tasks[i])) Advance(*tasks[i]);
  }
}

Routine RunOnce(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

Routine RunRepeatedly(float period, std::function<void()> action) {
  // `due` moves by whole periods, so lateness does not add up: with a period of 1, a tick at 1.02
  // is followed by a wait of 0.98.
  for (double due = Time::Now() + period;; due += period) {
    co_await Seconds(due - Time::Now());
    Debug::Guarded(action);
  }
}

}  // namespace

Subscription Timer::Once(const Object* owner, float seconds, std::function<void()> action) {
  return Add(owner, RunOnce(seconds, std::move(action)), true);
}

Subscription Timer::Interval(const Object* owner, float seconds, std::function<void()> action) {
  return Add(owner, RunRepeatedly(seconds, std::move(action)), true);
}

namespace Scheduler {

Subscription Start(const Object* owner, Routine routine) {
  return Add(owner, std::move(routine), false);
}

void StopAll(const Object* owner) {
  for (const auto& task : RunState<Tasks>().all) {
    if (task->owner == owner && !task->isTimer) task->active = false;
  }
}

void ResumeCurrentAtEndOfFrame() {
  if (Task* task = RunState<Tasks>().current) task->atEndOfFrame = true;
}

void Step() {
  AdvanceThose(
      [](const Task& task) { return !task.atEndOfFrame && task.lastFrame != Time::FrameCount(); });
}

void StepEndOfFrame() {
  AdvanceThose([](const Task& task) { return task.atEndOfFrame; });
  FreeEnded();
}

void FreeEnded() {
  // Erasing now could destroy the coroutine that is still running.
  if (RunState<Tasks>().current) return;
  // Freed only once the list is whole again, since a routine's locals may start another.
  auto& tasks = RunState<Tasks>().all;
  const auto before = tasks;
  std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}

void Clear() { std::exchange(RunState<Tasks>().all, {}); }

}  // namespace Scheduler
