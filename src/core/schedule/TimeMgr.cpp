#include "core/schedule/TimeMgr.h"

#include <algorithm>

#include "engine/base/Debug.h"

namespace Wendrel::Core {
namespace {

bool Holds(const auto& tasks, const std::shared_ptr<TimeTask>& task) {
  return std::ranges::find(tasks, task) != tasks.end();
}

}  // namespace

void TimeMgr::AddTask(float timeDelay, bool repeat, const TimeTaskCallback& timeTaskCallback) {
  AddTask(std::make_shared<TimeTask>(timeDelay, repeat, timeTaskCallback));
}

void TimeMgr::AddTask(std::shared_ptr<TimeTask> task) {
  if (task && !Holds(taskList, task)) taskList.push_back(std::move(task));
}

bool TimeMgr::RemoveTask(const TimeTaskCallback& callback) {
  const auto match = std::ranges::find_if(
      taskList, [&](const auto& task) { return task->timeTaskCallBack == callback; });
  if (!callback || match == taskList.end()) return false;
  taskList.erase(match);
  return true;
}

void TimeMgr::Tick() {
  std::erase_if(taskList, [](const auto& task) { return task->timeTaskCallBack.IsTargetGone(); });
  const Tasks before = taskList;
  CountDown(before);
  // What the callbacks added begins in this frame too. What those add in turn waits for the next,
  // or a task that keeps adding itself with no delay would never let the frame end.
  Tasks added = taskList;
  std::erase_if(added, [&](const auto& task) { return Holds(before, task); });
  CountDown(added);
}

void TimeMgr::CountDown(const Tasks& tasks) {
  for (const auto& task : tasks) {
    if (!Holds(taskList, task)) continue;
    task->timeDelay -= Time::Delta();
    if (task->timeDelay > 0) continue;
    Debug::Guarded(task->timeTaskCallBack);
    if (task->repeat) {
      task->timeDelay = task->timeDelayOnly;
    } else {
      std::erase(taskList, task);
    }
  }
}

}  // namespace Wendrel::Core
