#include "core/schedule/Loom.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/scene/Node.h"

namespace W_SDK {
namespace {

using namespace std::chrono_literals;

const std::thread::id kMainThread = std::this_thread::get_id();

struct NoDelayedQueueItem {
  Loom::ParamAction action;
  std::any param;
};

struct DelayedQueueItem : NoDelayedQueueItem {
  double time;  // The game time at which it is due.
};

// Kept apart from the component, which only the main thread may touch.
struct Queues {
  std::mutex mutex;
  std::vector<NoDelayedQueueItem> _actions;
  std::vector<DelayedQueueItem> _delayed;
  double now = 0;  // The game time of the last step, for threads that may not read the clock.
  std::atomic<int> numThreads = 0;
};

struct MainThreadState {
  Ref<Loom> _current;
  bool initialized = false;
  std::vector<std::future<void>> jobs;  // Destroying one waits for its thread.
};

std::vector<NoDelayedQueueItem> TakeDue() {
  Queues& queues = RunState<Queues>();
  const std::lock_guard lock(queues.mutex);
  queues.now = Time::Now();
  std::vector<NoDelayedQueueItem> due = std::exchange(queues._actions, {});
  for (DelayedQueueItem& item : std::exchange(queues._delayed, {})) {
    if (item.time <= queues.now) {
      due.push_back(std::move(item));
    } else {
      queues._delayed.push_back(std::move(item));
    }
  }
  return due;
}

}  // namespace

void Loom::Initialize() {
  if (!Engine::IsRunning() || RunState<MainThreadState>().initialized) return;
  Node::Create("Loom")->Add<Loom>();
}

Loom* Loom::Current() {
  Initialize();
  return RunState<MainThreadState>()._current;
}

void Loom::QueueOnMainThread(Action action) {
  QueueOnMainThread([action = std::move(action)](const std::any&) { action(); });
}

void Loom::QueueOnMainThread(ParamAction action, std::any param, float seconds) {
  const bool isMainThread = std::this_thread::get_id() == kMainThread;
  if (isMainThread) Initialize();
  NoDelayedQueueItem item{std::move(action), std::move(param)};
  Queues& queues = RunState<Queues>();
  const std::lock_guard lock(queues.mutex);
  if (seconds == 0) {
    queues._actions.push_back(std::move(item));
  } else {
    queues._delayed.push_back(
        {std::move(item), (isMainThread ? Time::Now() : queues.now) + seconds});
  }
}

void Loom::RunAsync(Action action) {
  Initialize();
  std::atomic<int>& numThreads = RunState<Queues>().numThreads;
  while (numThreads >= maxThreads) std::this_thread::sleep_for(100ms);
  auto& jobs = RunState<MainThreadState>().jobs;
  std::erase_if(jobs, [](auto& job) { return job.wait_for(0s) == std::future_status::ready; });
  jobs.push_back(std::async(std::launch::async, RunAction, std::move(action)));
  ++numThreads;
}

void Loom::RunAction(const Action& action) {
  try {
    action();
  } catch (...) {
    // A job reports its own failures.
  }
  --RunState<Queues>().numThreads;
}

void Loom::Awake() {
  MainThreadState& state = RunState<MainThreadState>();
  state._current = this;
  state.initialized = true;
}

void Loom::Update() {
  for (const NoDelayedQueueItem& item : TakeDue()) {
    Debug::Guarded([&] { item.action(item.param); });
  }
}

void Loom::OnDisable() {
  Ref<Loom>& current = RunState<MainThreadState>()._current;
  if (current == this) current = nullptr;
}

// The jobs end while the state of the run, which they may use, is still whole.
void Loom::OnDestroy() { RunState<MainThreadState>().jobs.clear(); }

}  // namespace W_SDK
